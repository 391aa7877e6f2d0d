/*
 * Builds the player's control bar from drawn glyph buttons, two sliders and three labels under one
 * style sheet, and passes the user's actions out as signals. The player pushes state in through
 * the setters. Only setProgress blocks the slider's signals; setVolume and setMuted still emit
 * volumeChanged and muteToggled whenever the value changes. Seeking runs on a slider from 0 to
 * 1000: setProgress maps the time onto it, and a release or a click on the groove maps the
 * position back to a fraction from 0 to 1.
 */
#include "playback/PlayerControlBar.h"

#include "playback/ElidedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Each value picks a shape in glyphIcon; Speaker and SpeakerMuted share the speaker body.
enum class Glyph { Play, Pause, Stop, Speaker, SpeakerMuted };

// Small flat glyphs drawn here, so the bar looks the same under every style.
QIcon glyphIcon(Glyph glyph)
{
    const int size = 32;  // drawn at twice the shown size for high-dpi screens
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The same light grey fills every shape, so the glyphs stand out on the bar's dark gradient.
    p.setBrush(QColor(0xE8, 0xE8, 0xE8));
    switch (glyph) {
    case Glyph::Play: {
        QPainterPath path;
        // A right-pointing triangle in the 32-pixel square, with its tip at the vertical middle
        // (16).
        path.moveTo(10, 7);
        path.lineTo(26, 16);
        path.lineTo(10, 25);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    case Glyph::Pause:
        // Two bars 5 pixels wide with a 4-pixel gap between them, spanning the same height as the
        // play triangle (7 to 25).
        p.drawRect(QRectF(9, 7, 5, 18));
        p.drawRect(QRectF(18, 7, 5, 18));
        break;
    case Glyph::Stop: p.drawRect(QRectF(9, 9, 14, 14)); break;
    case Glyph::Speaker:
    case Glyph::SpeakerMuted: {
        QPainterPath body;
        body.moveTo(5, 12);
        body.lineTo(10, 12);
        body.lineTo(17, 6);
        body.lineTo(17, 26);
        body.lineTo(10, 20);
        body.lineTo(5, 20);
        body.closeSubpath();
        p.drawPath(body);
        // The sound waves and the cross are stroked, not filled, so the brush is dropped after the
        // body is drawn.
        p.setBrush(Qt::NoBrush);
        if (glyph == Glyph::Speaker) {
            p.setPen(QPen(QColor(0xE8, 0xE8, 0xE8), 2.2, Qt::SolidLine, Qt::RoundCap));
            // Qt measures angles in sixteenths of a degree: a start of -50 and a span of 100 draw
            // an arc from -50° to 50°, opening to the right, as two nested waves.
            p.drawArc(QRectF(13, 10, 10, 12), -50 * 16, 100 * 16);
            p.drawArc(QRectF(12, 6, 16, 20), -50 * 16, 100 * 16);
        } else {
            // A reddish cross to the right of the body marks the muted state and stands out from
            // the grey.
            p.setPen(QPen(QColor(0xE0, 0x50, 0x50), 2.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(20, 12), QPointF(28, 20));
            p.drawLine(QPointF(28, 12), QPointF(20, 20));
        }
        break;
    }
    }
    return QIcon(pixmap);
}

QToolButton* barButton(QWidget* parent, const char* name, const QString& tip, Glyph glyph)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setIcon(glyphIcon(glyph));
    // The 32-pixel pixmap is shown at 16 pixels inside a fixed 24-pixel button.
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(24, 24);
    button->setAutoRaise(true);
    // With no focus, a click leaves keyboard focus on whatever held it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Set on the bar, so the rules reach its children by type or by object name (status, title); a
// disabled slider shows a plain groove with no handle.
const char* const kStyle = R"(
PlayerControlBar {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2b2d31, stop:1 #16171a);
    border-top: 1px solid #3a3c42;
}
QToolButton { border: none; border-radius: 4px; background: transparent; }
QToolButton:hover { background: #3a3d44; }
QToolButton:pressed, QToolButton:checked { background: #4a4e57; }
QLabel { color: #c8cad0; background: transparent; font-size: 8pt; }
QLabel#status { color: #f0c060; }
QLabel#title { color: #e8e8e8; }
QSlider::groove:horizontal { height: 4px; border-radius: 2px; background: #474a51; }
QSlider::sub-page:horizontal { border-radius: 2px; background: #3d8ee6; }
QSlider::sub-page:horizontal:disabled { background: #474a51; }
QSlider::handle:horizontal {
    width: 10px; margin: -4px 0; border-radius: 5px; background: #e8e8e8;
}
QSlider::handle:horizontal:disabled { background: transparent; }
)";

}  // namespace

PlayerControlBar::PlayerControlBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("controlBar"));
    // Without this attribute, a plain QWidget subclass does not paint the style sheet's background
    // and border.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(BarHeight);
    setStyleSheet(QLatin1String(kStyle));

    m_seek = new QSlider(Qt::Horizontal, this);
    m_seek->setObjectName(QStringLiteral("seek"));
    // Positions in thousandths of the clip's length; a page step is 5 %.
    m_seek->setRange(0, 1000);
    m_seek->setPageStep(50);
    m_seek->setFocusPolicy(Qt::NoFocus);
    // Stays disabled until setProgress reports a seekable clip with a length.
    m_seek->setEnabled(false);
    m_seek->setAccessibleName(tr("Seek"));

    m_playPause = barButton(this, "playPause", tr("Play"), Glyph::Play);
    m_stop = barButton(this, "stop", tr("Stop"), Glyph::Stop);
    m_mute = barButton(this, "mute", tr("Mute"), Glyph::Speaker);
    // Checkable, so the checked state is the mute state that isMuted reads.
    m_mute->setCheckable(true);

    m_time = new QLabel(formatTime(0), this);
    m_time->setObjectName(QStringLiteral("time"));
    // Read out as what it shows ("1:05 / 4:30"), described as what it is.
    m_time->setAccessibleDescription(tr("Time played"));
    m_title = new ElidedLabel(this);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // An Ignored horizontal policy lets the label take only the width the layout gives it, not the
    // width of its text.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_status = new ElidedLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setAccessibleDescription(tr("Player status"));
    m_status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    m_volume = new QSlider(Qt::Horizontal, this);
    m_volume->setObjectName(QStringLiteral("volume"));
    m_volume->setRange(0, 100);
    m_volume->setPageStep(10);
    m_volume->setFixedWidth(64);
    m_volume->setFocusPolicy(Qt::NoFocus);
    m_volume->setToolTip(tr("Volume"));
    m_volume->setAccessibleName(tr("Volume"));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(m_playPause);
    row->addWidget(m_stop);
    row->addSpacing(6);
    row->addWidget(m_time);
    row->addSpacing(8);
    // The title and the status, both with stretch 1, share equally the width the fixed-size
    // controls leave.
    row->addWidget(m_title, 1);
    row->addSpacing(6);
    row->addWidget(m_status, 1);
    row->addSpacing(6);
    row->addWidget(m_mute);
    row->addWidget(m_volume);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 2, 6, 2);
    column->setSpacing(0);
    column->addWidget(m_seek);
    column->addLayout(row);

    connect(m_playPause, &QToolButton::clicked, this, &PlayerControlBar::playPauseClicked);
    connect(m_stop, &QToolButton::clicked, this, &PlayerControlBar::stopClicked);
    // The icon is swapped before the signal, so listeners find the bar already showing the new
    // state; this also runs when setMuted changes the button.
    connect(m_mute, &QToolButton::toggled, this, [this](bool muted) {
        updateMuteIcon();
        emit muteToggled(muted);
    });
    // Not blocked: a setVolume from the player emits volumeChanged too whenever the value changes.
    connect(m_volume, &QSlider::valueChanged, this, &PlayerControlBar::volumeChanged);
    // A drag seeks once, when the handle is let go; a click on the groove seeks at once.
    connect(m_seek, &QSlider::sliderReleased, this, [this] { emit seekRequested(m_seek->value() / 1000.0); });
    // A click or page step on the groove arrives as an action other than SliderMove while the
    // handle is not held, and is sent at once. This signal comes before the value is set, so
    // sliderPosition holds the target. Moves during a drag come as SliderMove and wait for the
    // release.
    connect(m_seek, &QSlider::actionTriggered, this, [this](int action) {
        if (action != QAbstractSlider::SliderMove && !m_seek->isSliderDown())
            emit seekRequested(m_seek->sliderPosition() / 1000.0);
    });
}

void PlayerControlBar::setPlaying(bool playing)
{
    // An unchanged state skips redrawing the icon.
    if (playing == m_playing)
        return;
    m_playing = playing;
    m_playPause->setIcon(glyphIcon(playing ? Glyph::Pause : Glyph::Play));
    m_playPause->setToolTip(playing ? tr("Pause") : tr("Play"));
    m_playPause->setAccessibleName(m_playPause->toolTip());
}

void PlayerControlBar::setProgress(qint64 timeMs, qint64 lengthMs, bool seekable)
{
    // Negative times show as 0:00.
    const qint64 time = qMax<qint64>(0, timeMs);
    QString text = formatTime(time);
    if (lengthMs > 0)
        text += QStringLiteral(" / ") + formatTime(lengthMs);
    m_time->setText(text);
    // Seeking needs both a seekable engine and a positive length, so a live stream leaves the
    // slider off.
    m_seek->setEnabled(seekable && lengthMs > 0);
    // The handle is not moved while the user holds it, so progress updates do not snap it away
    // mid-drag.
    if (!m_seek->isSliderDown()) {
        // For example, 65000 of 270000 ms gives 240; the clamp covers a time that runs past the
        // length.
        const int value = lengthMs > 0 ? int(std::clamp<qint64>(time * 1000 / lengthMs, 0, 1000)) : 0;
        // Blocked so this move sends no slider signal out.
        const QSignalBlocker block(m_seek);
        m_seek->setValue(value);
    }
}

void PlayerControlBar::setStatus(const QString& text)
{
    // An unchanged line is not set again, so the same name change is not announced twice.
    if (text == m_status->text())
        return;
    // The line is read out by what it says, and its change goes to assistive
    // technology as one name change, so that a screen reader can say it
    // without the user looking for it (wherever the line is seen: in the bar
    // or over the video). Named first, the label sends no change of its own.
    m_status->setAccessibleName(text);
    m_status->setText(text);
    m_status->setToolTip(text);
}

QString PlayerControlBar::status() const
{
    return m_status->text();
}

void PlayerControlBar::setTitle(const QString& title)
{
    m_title->setText(title);
    m_title->setToolTip(title);
}

QString PlayerControlBar::title() const
{
    return m_title->text();
}

void PlayerControlBar::setVolume(int volume)
{
    m_volume->setValue(volume);
}

void PlayerControlBar::setMuted(bool muted)
{
    // Emits muteToggled, through the toggled connection, when the state changes.
    m_mute->setChecked(muted);
}

int PlayerControlBar::volume() const
{
    return m_volume->value();
}

bool PlayerControlBar::isMuted() const
{
    return m_mute->isChecked();
}

QString PlayerControlBar::formatTime(qint64 ms)
{
    // Rounded down to whole seconds; for example, 3725000 ms gives 1:02:05 and 65000 ms gives
    // 1:05.
    const qint64 total = qMax<qint64>(0, ms) / 1000;
    const qint64 hours = total / 3600;
    const int minutes = int(total / 60 % 60);
    const int seconds = int(total % 60);
    if (hours > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(minutes, 2, 10, QLatin1Char('0'))
            .arg(seconds, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

void PlayerControlBar::updateMuteIcon()
{
    const bool muted = m_mute->isChecked();
    // Reads the button itself rather than the toggled argument, so the icon matches whatever state
    // the button holds.
    m_mute->setIcon(glyphIcon(muted ? Glyph::SpeakerMuted : Glyph::Speaker));
    m_mute->setToolTip(muted ? tr("Unmute") : tr("Mute"));
}
