#include "window/form.h"

#include "resources/embedded_pictures.h"
#include "window/accessibility.h"
#include "window/buttons.h"
#include "window/groups.h"
#include "window/texts.h"

#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <algorithm>
#include <climits>
#include <vector>

namespace kirvalo {

namespace {

using layout::pixels;

QRect pixelRect(const layout::Control &row)
{
    if (row.kind == layout::Kind::Line) {
        // A line is one pixel wide, drawn between its two end points.
        const int x1 = pixels(std::min(row.left, row.width));
        const int x2 = pixels(std::max(row.left, row.width));
        const int y1 = pixels(std::min(row.top, row.height));
        const int y2 = pixels(std::max(row.top, row.height));
        return QRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    }
    return QRect(pixels(row.left), pixels(row.top), pixels(row.width), pixels(row.height));
}

// The band whose frame holds the option.
int bandOfOption(layout::ControlId option)
{
    int band = 1;
    while (bandFrame(band) != layout::containers[option.index()])
        ++band;
    return band;
}

// What the control shows: a colour option its colour's caption in its band,
// every other control its own text.
QString captionText(layout::ControlId control)
{
    if (const auto *colour = std::get_if<Colour>(&control.row().caption))
        return Texts::colour(bandOfOption(control), *colour);
    return Texts::tr(std::get<const char *>(control.row().caption));
}

QWidget *createLine(QWidget *parent)
{
    auto *line = new QWidget(parent);
    QPalette red = line->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    line->setPalette(red);
    // Its own role: it would otherwise paint with the form's Button role.
    line->setBackgroundRole(QPalette::Window);
    line->setAutoFillBackground(true);
    return line;
}

QLineEdit *createTextBox(QWidget *parent, layout::Align align)
{
    auto *box = new QLineEdit(parent);
    box->setMaxLength(INT_MAX);
    // The echo boxes are 17 pixels wide; Qt's own inner margin would leave too
    // little room for "-1", so the text may come one pixel nearer the border.
    box->setTextMargins(-1, 0, -1, 0);
    box->setAlignment(
        (align == layout::Align::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // The boxes wear the menu background of the colour scheme; Qt's menus
    // paint on the Window role.
    QPalette menu = box->palette();
    menu.setColor(QPalette::Base, menu.color(QPalette::Window));
    box->setPalette(menu);
    return box;
}

QLabel *createLabel(QWidget *parent, const QString &caption)
{
    auto *label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QLabel *createImage(QWidget *parent, const char *picture)
{
    // On a high-density screen, the same picture drawn at twice the
    // resolution (name@2x.bmp), shown at the same size. Before the window is
    // shown, the ratio is the primary screen's.
    QString name = QString::fromLatin1(picture);
    const bool doubled = parent->devicePixelRatioF() > 1;
    if (doubled)
        name.insert(name.lastIndexOf(u'.'), QStringLiteral("@2x"));
    QImage pixels = embeddedPicture(name);
    // At the ratio of 1 the pixmap paints straight from the program's data;
    // giving it another ratio copies the pixels once.
    if (doubled)
        pixels.setDevicePixelRatio(2);
    auto *image = new QLabel(parent);
    image->setPixmap(QPixmap::fromImage(std::move(pixels)));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return image;
}

QPushButton *createCommandButton(QWidget *parent, const QString &caption)
{
    auto *button = new CommandButton(caption, parent);
    // A plain push button: Enter and Esc belong to no button of this window.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

Form::Form(QWidget *parent)
    : QWidget(parent)
{
    installAccessibleInterfaces();
    setObjectName(QString::fromLatin1(layout::window.name));
    setWindowTitle(Texts::tr(layout::window.title));
    setWindowIcon(
        QIcon(QPixmap::fromImage(embeddedPicture(QString::fromLatin1(layout::window.icon)))));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setGeometry(pixels(layout::window.clientLeft), pixels(layout::window.clientTop),
        pixels(layout::window.clientWidth), pixels(layout::window.clientHeight));

    for (const layout::ControlId control : layout::everyControl) {
        const layout::Control &row = control.row();
        m_widgets[control.index()] = createControl(control);
        QWidget *created = widget(control);
        created->setObjectName(QString::fromLatin1(row.name));
        created->setGeometry(pixelRect(row));
        created->setEnabled(row.enabled);
        if (row.kind == layout::Kind::OptionButton || row.kind == layout::Kind::TextBox
            || row.kind == layout::Kind::CommandButton)
            created->setFocusPolicy(row.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
    // Where a text box overlaps a label, the text box is drawn on top.
    for (const Widget &created : m_widgets)
        if (std::holds_alternative<QLineEdit *>(created))
            std::get<QLineEdit *>(created)->raise();
    setTabOrder();
    applyAccessibleNames(*this);
    widget("Text1")->setFocus();
}

QWidget *Form::widget(layout::ControlId control) const
{
    return std::visit([](QWidget *widget) { return widget; }, m_widgets[control.index()]);
}

Form::Widget Form::createControl(layout::ControlId control)
{
    const layout::Control &row = control.row();
    const std::optional<layout::ControlId> container = layout::containers[control.index()];
    QWidget *parent = container ? widget(*container) : this;
    const QString caption = captionText(control);
    switch (row.kind) {
    case layout::Kind::CommandButton: {
        QPushButton *button = createCommandButton(parent, caption);
        connect(button, &QPushButton::clicked, this, [this, control] { emit clicked(control); });
        return button;
    }
    case layout::Kind::Frame:
        return new QGroupBox(caption, parent);
    case layout::Kind::OptionButton: {
        // Options are exclusive among the children of their frame, and only there.
        QRadioButton *option = new OptionButton(caption, parent);
        option->setChecked(row.selected);
        connect(option, &QRadioButton::toggled, this, [this, control](bool selected) {
            if (selected)
                emit clicked(control);
        });
        return option;
    }
    case layout::Kind::TextBox:
        return createTextBox(parent, row.align);
    case layout::Kind::Label:
        return createLabel(parent, caption);
    case layout::Kind::Line:
        return createLine(parent);
    case layout::Kind::Image:
        return createImage(parent, std::get<const char *>(row.caption));
    }
    Q_UNREACHABLE();
}

// The Tab key visits the controls in ascending tab index; Qt passes by those
// that are disabled, hidden or have no tab focus, as frames and labels do.
void Form::setTabOrder()
{
    std::vector<layout::ControlId> ranked;
    for (const layout::ControlId control : layout::everyControl)
        if (control.row().tabIndex >= 0)
            ranked.push_back(control);
    std::sort(ranked.begin(), ranked.end(), [](layout::ControlId left, layout::ControlId right) {
        return left.row().tabIndex < right.row().tabIndex;
    });
    QWidget *previous = nullptr;
    for (const layout::ControlId control : ranked) {
        QWidget *next = widget(control);
        if (next->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

} // namespace kirvalo
