// Every control that a table of the window names exists, and has the property
// the table uses: the setting sequences, the click handlers, the accessible
// names, the colour options and the band controls. A misspelt name fails here,
// with the table and the name, before it can reach a user as a run-time error.
#include "window/accessibility.h"
#include "window/bands.h"
#include "window/form.h"
#include "window/handlers.h"
#include "window/layout.h"
#include "window/operations.h"
#include "window/setting_sequences.h"

#include <QtTest>

using kirvalo::Property;
using kirvalo::layout::Kind;

namespace {

const char *nameOf(Property property)
{
    switch (property) {
    case Property::Text:
        return "Text";
    case Property::Enabled:
        return "Enabled";
    case Property::Visible:
        return "Visible";
    case Property::Caption:
        return "Caption";
    case Property::TabStop:
        return "TabStop";
    case Property::Value:
        return "Value";
    }
    return "?";
}

} // namespace

class TestControlNames : public QObject
{
    Q_OBJECT

private slots:
    void everyNamedControlHasItsProperty();
};

void TestControlNames::everyNamedControlHasItsProperty()
{
    QStringList faults;
    const auto check = [&](const char *table, const char *control, bool fits) {
        if (!fits)
            faults << QStringLiteral("%1: no such %2")
                          .arg(QLatin1String(table), QLatin1String(control));
    };

    // The layout's own rows first: the form cannot be built with a colour
    // option outside the frame of a band.
    for (const kirvalo::layout::Control &row : kirvalo::layout::controls()) {
        if (std::holds_alternative<kirvalo::Colour>(row.caption))
            check("colour options in a band frame", row.name,
                row.kind == Kind::OptionButton && kirvalo::bandOfFrame(row.container));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    kirvalo::Form form;
    kirvalo::WindowOperations operations(form);
    const auto settable = [&](const char *table, const char *control, Property property) {
        if (!operations.canSet(control, property))
            faults << QStringLiteral("%1: no %2 with %3")
                          .arg(QLatin1String(table), QLatin1String(control),
                              QLatin1String(nameOf(property)));
    };

    const std::pair<const char *, std::span<const kirvalo::Setting>> sequences[] = {
        { "start-up", kirvalo::sequences::startUp },
        { "4 bands, before the reset", kirvalo::sequences::fourBandBeforeReset },
        { "4 bands, forgetting band 1", kirvalo::sequences::forgetBand1 },
        { "4 bands, after the reset", kirvalo::sequences::fourBandAfterReset },
        { "5 bands", kirvalo::sequences::fiveBand },
        { "6 bands", kirvalo::sequences::sixBand },
        { "clearing the texts", kirvalo::sequences::clearTexts },
        { "clearing the options", kirvalo::sequences::clearOptions },
    };
    for (const auto &[table, settings] : sequences)
        for (const kirvalo::Setting &setting : settings)
            settable(table, setting.control, setting.property);

    for (const auto &named : kirvalo::Handlers::clickHandlers()) {
        const Kind kind = form.control(QLatin1String(named.control)).kind;
        check("click handlers", named.control,
            form.control(QLatin1String(named.control)).widget
                && (kind == Kind::CommandButton || kind == Kind::OptionButton));
    }

    for (const kirvalo::AccessibleText &text : kirvalo::accessibleTexts())
        check("accessible names", text.control, form.control(QLatin1String(text.control)).widget);

    for (int band = 1; band <= kirvalo::colourBandCount; ++band) {
        const kirvalo::BandControls &controls = kirvalo::bandControls(band);
        settable("band frames", controls.frame, Property::Caption);
        settable("band frames", controls.frame, Property::Enabled);
        if (controls.echoBox)
            settable("echo boxes", controls.echoBox, Property::Text);
    }

    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestControlNames)
#include "tst_control_names.moc"
