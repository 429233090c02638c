#include "window/form.h"

#include "window/accessibility.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QtEndian>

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
    box->setAlignment((align == layout::Align::Right ? Qt::AlignRight : Qt::AlignLeft)
                      | Qt::AlignVCenter);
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

// Our pictures are decoded here rather than by Qt's image readers: finding a
// reader scans the image-format plug-ins, and the ICO reader is one of them,
// which loads them all, before the window could be shown. Each kind is the
// simplest of its format; a null image means a file of another kind, which is
// left to Qt.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture file's bytes, and its little-endian numbers at their offsets.
class PictureBytes
{
public:
    explicit PictureBytes(const QByteArray &file)
        : m_bytes(reinterpret_cast<const uchar *>(file.constData())), m_size(file.size())
    {
    }

    qsizetype size() const { return m_size; }
    const uchar *at(qsizetype offset) const { return m_bytes + offset; }
    quint16 u16(qsizetype offset) const { return qFromLittleEndian<quint16>(at(offset)); }
    quint32 u32(qsizetype offset) const { return qFromLittleEndian<quint32>(at(offset)); }

private:
    const uchar *m_bytes;
    qsizetype m_size;
};

// A BMP of 24-bit pixels, stored bottom row first, no compression.
QImage decodeBitmap(const QByteArray &contents)
{
    constexpr int fileHeaderSize = 14, headerSize = 40;
    const PictureBytes file(contents);
    if (file.size() < fileHeaderSize + headerSize || !contents.startsWith("BM")
        || file.u32(fileHeaderSize) != headerSize || file.u16(26) != 1 || file.u16(28) != 24
        || file.u32(30) != 0)
        return {};
    const quint32 width = file.u32(18), height = file.u32(22), pixels = file.u32(10);
    if (width == 0 || height == 0 || width > 4096 || height > 4096)
        return {};
    const qsizetype rowSize = (width * 3 + 3) / 4 * 4; // rows padded to 4 bytes
    if (pixels < fileHeaderSize + headerSize || file.size() - pixels < rowSize * height)
        return {};
    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (int y = 0; y < int(height); ++y) {
        const uchar *bgr = file.at(pixels + (height - 1 - y) * rowSize);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < int(width); ++x, bgr += 3)
            line[x] = qRgb(bgr[2], bgr[1], bgr[0]);
    }
    return image;
}

QPixmap readBitmap(const QString &path)
{
    QImage image = decodeBitmap(contentsOf(path));
    return image.isNull() ? QPixmap(path) : QPixmap::fromImage(std::move(image));
}

// An ICO of one 32 x 32 picture in 16 colours with its transparency mask.
QImage decodeSixteenColourIcon(const QByteArray &contents)
{
    constexpr int side = 32;
    constexpr int headerSize = 40, paletteSize = 16 * 4;
    constexpr int colourRowSize = side / 2, maskRowSize = 4; // rows padded to 4 bytes
    constexpr qsizetype imageSize =
            headerSize + paletteSize + side * (colourRowSize + maskRowSize);
    const PictureBytes file(contents);
    // The directory: reserved, type 1 (icon), one image, then its entry.
    if (file.size() < 22 || file.u16(0) != 0 || file.u16(2) != 1 || file.u16(4) != 1)
        return {};
    const qsizetype image = file.u32(18);
    if (image < 22 || file.size() - image < imageSize)
        return {};
    // The bitmap header: twice the height, for the colours and the mask.
    if (file.u32(image) != headerSize || file.u32(image + 4) != side
        || file.u32(image + 8) != 2 * side || file.u16(image + 12) != 1
        || file.u16(image + 14) != 4 || file.u32(image + 16) != 0 || file.u32(image + 32) > 16)
        return {};
    const uchar *palette = file.at(image + headerSize);
    const uchar *colours = palette + paletteSize;
    const uchar *mask = colours + side * colourRowSize;
    QImage icon(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        const int row = side - 1 - y; // stored bottom row first
        auto *line = reinterpret_cast<QRgb *>(icon.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const uchar pair = colours[row * colourRowSize + x / 2];
            const uchar *bgr = palette + 4 * (x % 2 ? pair & 0x0f : pair >> 4);
            const bool transparent = mask[row * maskRowSize + x / 8] & (0x80 >> x % 8);
            line[x] = transparent ? qRgba(0, 0, 0, 0) : qRgb(bgr[2], bgr[1], bgr[0]);
        }
    }
    return icon;
}

QIcon readWindowIcon(const QString &path)
{
    QImage icon = decodeSixteenColourIcon(contentsOf(path));
    return icon.isNull() ? QIcon(path) : QIcon(QPixmap::fromImage(std::move(icon)));
}

QLabel *createImage(QWidget *parent, const char *picture)
{
    // On a high-density screen, the same picture drawn at twice the
    // resolution (name@2x.bmp), shown at the same size. Only one is decoded.
    // Before the window is shown, the ratio is the primary screen's.
    QString path = QString::fromLatin1(picture);
    const bool doubled = parent->devicePixelRatioF() > 1;
    if (doubled)
        path.insert(path.lastIndexOf(u'.'), QStringLiteral("@2x"));
    QPixmap pixmap = readBitmap(path);
    if (doubled)
        pixmap.setDevicePixelRatio(2);
    auto *image = new QLabel(parent);
    image->setPixmap(pixmap);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return image;
}

// An option of a frame. Qt moves the tab stop of an exclusive group to the
// option that last took the focus and takes it from all the others; here each
// option keeps the tab stop the window gives it, so that Tab visits every
// enabled option that has one.
class OptionButton : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    void focusInEvent(QFocusEvent *event) override { QWidget::focusInEvent(event); }
};

QPushButton *createCommandButton(QWidget *parent, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    // A plain push button: Enter and Esc belong to no button of this window.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

Form::Form(QWidget *parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(layout::window.name));
    setWindowTitle(QString::fromUtf8(layout::window.title));
    setWindowIcon(readWindowIcon(QString::fromLatin1(layout::window.icon)));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setGeometry(pixels(layout::window.clientLeft), pixels(layout::window.clientTop),
                pixels(layout::window.clientWidth), pixels(layout::window.clientHeight));

    for (const layout::Control &row : layout::controls()) {
        QWidget *widget = createControl(row);
        widget->setObjectName(QString::fromLatin1(row.name));
        widget->setGeometry(pixelRect(row));
        widget->setEnabled(row.enabled);
        if (row.kind == layout::Kind::OptionButton || row.kind == layout::Kind::TextBox
            || row.kind == layout::Kind::CommandButton)
            widget->setFocusPolicy(row.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        m_controls.insert(widget->objectName(), Control{row.kind, widget});
    }
    // Where a text box overlaps a label, the text box is drawn on top.
    for (const Control &entry : std::as_const(m_controls))
        if (entry.kind == layout::Kind::TextBox)
            entry.widget->raise();
    setTabOrder();
    applyAccessibleNames(*this);
    control(QStringLiteral("Text1")).widget->setFocus();
}

Form::Control Form::control(const QString &name) const
{
    return m_controls.value(name, Control{layout::Kind::Label, nullptr});
}

QWidget *Form::createControl(const layout::Control &row)
{
    QWidget *container = *row.container ? control(QString::fromLatin1(row.container)).widget : this;
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
    case layout::Kind::CommandButton: {
        QPushButton *button = createCommandButton(container, caption);
        connect(button, &QPushButton::clicked, this,
                [this, button] { emit clicked(button->objectName()); });
        return button;
    }
    case layout::Kind::Frame:
        return new QGroupBox(caption, container);
    case layout::Kind::OptionButton: {
        // Options are exclusive among the children of their frame, and only there.
        auto *option = new OptionButton(caption, container);
        option->setChecked(row.selected);
        connect(option, &QRadioButton::toggled, this, [this, option](bool selected) {
            if (selected)
                emit clicked(option->objectName());
        });
        return option;
    }
    case layout::Kind::TextBox:
        return createTextBox(container, row.align);
    case layout::Kind::Label:
        return createLabel(container, caption);
    case layout::Kind::Line:
        return createLine(container);
    case layout::Kind::Image:
        return createImage(container, row.caption);
    }
    Q_UNREACHABLE();
}

// The Tab key visits the controls in ascending tab index; Qt passes by those
// that are disabled, hidden or have no tab focus, as frames and labels do.
void Form::setTabOrder()
{
    std::vector<const layout::Control *> ranked;
    for (const layout::Control &row : layout::controls())
        if (row.tabIndex >= 0)
            ranked.push_back(&row);
    std::ranges::sort(ranked, {}, &layout::Control::tabIndex);
    QWidget *previous = nullptr;
    for (const layout::Control *row : ranked) {
        QWidget *widget = control(QString::fromLatin1(row->name)).widget;
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace kirvalo
