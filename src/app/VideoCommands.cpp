#include "app/VideoCommands.h"

#include "app/WindowControls.h"
#include "model/ViewerState.h"
#include "playback/MediaPlayer.h"
#include "widgets/ButtonEx.h"
#include "widgets/VideoBox.h"

#include <QWidget>

VideoCommands::VideoCommands(QObject* parent, const WindowControls& controls, MediaPlayer& player, ViewerState& state)
    : QObject(parent)
    , m_player(player)
{
    using namespace ControlName;
    const auto onClick = [this, &controls](const char* name, auto action) {
        connect(&controls.button(name), &ButtonEx::Click, this, action);
    };
    QWidget* fit = &controls.widget(videoFitToSize);
    QWidget* defaultSize = &controls.widget(videoDefaultSize);
    QWidget* show = &controls.widget(ControlsShow);
    QWidget* hide = &controls.widget(ControlsHide);

    // A player that refuses full screen (nothing loaded) leaves everything as it
    // was; the player itself returns from full screen on Esc.
    onClick(VideoFull, [this] { fullScreen(); });
    // Only the button that would change the stretch is enabled.
    onClick(videoFitToSize, [this, fit, defaultSize] {
        m_player.setStretchToFit(true);
        defaultSize->setEnabled(true);
        fit->setEnabled(false);
    });
    onClick(videoDefaultSize, [this, fit, defaultSize] {
        m_player.setStretchToFit(false);
        defaultSize->setEnabled(false);
        fit->setEnabled(true);
    });
    // The two share one spot; the one shown is the one clicked.
    onClick(ControlsShow, [this, show, hide] {
        setPlayerHeight(VideoBox::ControlsInView);
        show->setVisible(false);
        hide->setVisible(true);
    });
    onClick(ControlsHide, [this, show, hide] {
        setPlayerHeight(VideoBox::ControlsOutOfView);
        show->setVisible(true);
        hide->setVisible(false);
    });
    onClick(DisplayQuestion, [s = &state] { s->setQuestionShown(!s->questionShown()); });
    onClick(OrlaTitle2, [this] { m_player.setEnableContextMenu(true); });
}

void VideoCommands::fullScreen()
{
    m_player.setFullScreen(true);
}

void VideoCommands::leaveFullScreen()
{
    m_player.setFullScreen(false);
}

void VideoCommands::setPlayerHeight(int height)
{
    QWidget* view = m_player.view();
    view->resize(view->width(), height);
}
