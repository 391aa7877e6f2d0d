#include "widgets/SystemColors.h"

#include <QGuiApplication>
#include <iterator>

namespace SystemColors {

namespace {

struct Entry {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr QPalette::ColorGroup A = QPalette::Active;
constexpr QPalette::ColorGroup I = QPalette::Inactive;
constexpr QPalette::ColorGroup D = QPalette::Disabled;

const Entry kTable[] = {
    {A, QPalette::Button},           // 0 scroll bar
    {A, QPalette::Dark},             // 1 desktop
    {A, QPalette::Highlight},        // 2 active title bar
    {I, QPalette::Highlight},        // 3 inactive title bar
    {A, QPalette::Window},           // 4 menu
    {A, QPalette::Base},             // 5 window
    {A, QPalette::Shadow},           // 6 window frame
    {A, QPalette::WindowText},       // 7 menu text
    {A, QPalette::Text},             // 8 window text
    {A, QPalette::HighlightedText},  // 9 title bar text
    {A, QPalette::Button},           // 10 active border
    {A, QPalette::Button},           // 11 inactive border
    {A, QPalette::Dark},             // 12 application workspace
    {A, QPalette::Highlight},        // 13 highlight
    {A, QPalette::HighlightedText},  // 14 highlighted text
    {A, QPalette::Button},           // 15 button face
    {A, QPalette::Dark},             // 16 button shadow
    {D, QPalette::Text},             // 17 grey text
    {A, QPalette::ButtonText},       // 18 button text
    {I, QPalette::HighlightedText},  // 19 inactive title bar text
    {A, QPalette::Light},            // 20 button highlight
    {A, QPalette::Shadow},           // 21 3-D dark shadow
    {A, QPalette::Midlight},         // 22 3-D light
    {A, QPalette::ToolTipText},      // 23 tooltip text
    {A, QPalette::ToolTipBase},      // 24 tooltip background
    {A, QPalette::Button},           // 25 unused
    {A, QPalette::Link},             // 26 hot-tracked item
    {A, QPalette::Highlight},        // 27 active title gradient
    {I, QPalette::Highlight},        // 28 inactive title gradient
    {A, QPalette::Highlight},        // 29 menu highlight
    {A, QPalette::Window},           // 30 menu bar
};

}  // namespace

QColor toColor(quint32 value, const QPalette& palette)
{
    if (value & SystemBit) {
        const quint32 index = value & ~SystemBit;
        if (index >= std::size(kTable))
            return QColor(Qt::black);
        const Entry& e = kTable[index];
        QColor c = palette.color(e.group, e.role);
        c.setAlpha(255);
        return c;
    }
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QColor toColor(quint32 value)
{
    return toColor(value, QGuiApplication::palette());
}

quint32 fromColor(const QColor& color)
{
    const QRgb rgb = color.rgb();
    return quint32(qRed(rgb)) | (quint32(qGreen(rgb)) << 8) | (quint32(qBlue(rgb)) << 16);
}

}  // namespace SystemColors
