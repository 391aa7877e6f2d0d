#pragma once

#include "support/TestSupport.h"
#include "widgets/ButtonEx.h"
#include "widgets/FontSubstitutes.h"
#include "widgets/SystemColors.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Colours as the button keeps them, 0x00BBGGRR.
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kGreen = 0x00FF00;
constexpr quint32 kBlue = 0xFF0000;  // the default TransparentColor
constexpr quint32 kYellow = 0x00FFFF;
constexpr quint32 kMagenta = 0xFF00FF;
constexpr quint32 kGrey = 0x808080;

inline QRgb rgbOf(quint32 colour)
{
    return SystemColors::toColor(colour).rgb();
}

inline QRgb systemRgb(quint32 index)
{
    return rgbOf(SystemColors::system(index));
}

// A skin picture of one colour, with an optional rectangle of another.
inline QPixmap skinPicture(QSize size, quint32 colour, QRect patch = {}, quint32 patchColour = kBlue)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(rgbOf(colour));
    QPainter(&image).fillRect(patch, QColor::fromRgb(rgbOf(patchColour)));
    return QPixmap::fromImage(image);
}

// Every event of a button, as text: "MouseMove(1,0,150,75)", "Click", ...
struct EventLog : QStringList {
    explicit EventLog(ButtonEx* b)
    {
        auto mouse = [this](const char* name) {
            return [this, name](qint16 button, qint16 shift, float x, float y) {
                append(QStringLiteral("%1(%2,%3,%4,%5)").arg(QLatin1String(name)).arg(button).arg(shift).arg(x).arg(y));
            };
        };
        auto key = [this](const char* name) {
            return [this, name](qint16 code, qint16 shift) {
                append(QStringLiteral("%1(%2,%3)").arg(QLatin1String(name)).arg(code).arg(shift));
            };
        };
        QObject::connect(b, &ButtonEx::Click, b, [this] { append(QStringLiteral("Click")); });
        QObject::connect(b, &ButtonEx::MouseEnter, b, [this] { append(QStringLiteral("MouseEnter")); });
        QObject::connect(b, &ButtonEx::MouseExit, b, [this] { append(QStringLiteral("MouseExit")); });
        QObject::connect(b, &ButtonEx::Resize, b, [this] { append(QStringLiteral("Resize")); });
        QObject::connect(b, &ButtonEx::MouseDown, b, mouse("MouseDown"));
        QObject::connect(b, &ButtonEx::MouseMove, b, mouse("MouseMove"));
        QObject::connect(b, &ButtonEx::MouseUp, b, mouse("MouseUp"));
        QObject::connect(b, &ButtonEx::KeyDown, b, key("KeyDown"));
        QObject::connect(b, &ButtonEx::KeyUp, b, key("KeyUp"));
        QObject::connect(b, &ButtonEx::KeyPress, b,
                         [this](qint16 ascii) { append(QStringLiteral("KeyPress(%1)").arg(ascii)); });
    }
};

// A shown window to put buttons on.
class ButtonFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFontSubstitutes(); }

    void SetUp() override
    {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(kGround));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.setGeometry(40, 40, 320, 200);
        window.show();
        ASSERT_TRUE(TestSupport::waitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    }

    // A new instance at (20, 20) on the window, shown (so it has had its first resize).
    ButtonEx* button()
    {
        auto* b = new ButtonEx(&window);
        b->move(20, 20);
        b->show();
        return b;
    }

    // A frame-mode button (no SkinUp object) of the given size, without caption.
    ButtonEx* frameButton(QSize size = {40, 20})
    {
        ButtonEx* b = button();
        b->setSkinUp(std::nullopt);
        b->setCaption(QString());
        b->setBackColor(kRed);
        b->resize(size);
        return b;
    }

    static QRgb pixel(ButtonEx* b, QPoint at) { return b->grab().toImage().pixel(at); }

    // What the window shows where the button lies: see-through pixels show the ground.
    QImage onScreen(ButtonEx* b) { return window.grab(b->geometry()).toImage(); }
    static constexpr QRgb kGround = 0xFF008080;

    static void mouse(ButtonEx* b, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, b->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(b, &event);
    }
    static void moveTo(ButtonEx* b, QPoint at, Qt::MouseButtons held = Qt::NoButton)
    {
        mouse(b, QEvent::MouseMove, at, Qt::NoButton, held);
    }
    static void press(ButtonEx* b, QPoint at)
    {
        mouse(b, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    }
    static void release(ButtonEx* b, QPoint at)
    {
        mouse(b, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }

    static QTimer* poll(ButtonEx* b) { return b->findChild<QTimer*>(QStringLiteral("Timer1")); }

    // Moves the cursor over the button: the window system sends the move.
    static void hover(ButtonEx* b, QPoint at)
    {
        QCursor::setPos(b->mapToGlobal(at));
        QCoreApplication::processEvents();
    }

    // Puts the cursor outside the window and waits for the exit poll to notice.
    static bool leave(ButtonEx* b)
    {
        QCursor::setPos(600, 500);
        return TestSupport::waitFor([&] { return !poll(b)->isActive(); }, 5000);
    }

    QWidget window;
};
