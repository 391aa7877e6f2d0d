// The panels of the main window that its code makes beside those of the layout
// store, one function a panel, and their stacking.

#include "app/MainWindow.h"

#include "assets/Endpoints.h"
#include "catalogue/ClipPanel.h"
#include "catalogue/QuestionBox.h"
#include "playback/MediaPlayer.h"
#include "web/WebPane.h"
#include "widgets/PictureBox.h"
#include "widgets/Units.h"
#include "widgets/VideoBox.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTimer>

namespace {

// Where two controls overlap, the one earlier here lies on top.
const char* const kCreationOrder[] = {
    ControlName::QAContPlayBox,
    ControlName::BibleButtonBox,
    ControlName::ButtonBox1,
    ControlName::MiniViewerButtons,
    ControlName::List1,
    ControlName::OrlaTitle,
    ControlName::Tanong,
    ControlName::WMPnBrowserBox,
    ControlName::LinkBox,
    ControlName::MdemSpdBox,
    ControlName::LiveBcastBox,
    ControlName::ExitButton,
    ControlName::ClipButton,
    ControlName::ControlsShow,
    ControlName::ControlsHide,
    ControlName::videoFitToSize,
    ControlName::AlwaysOnTop,
    ControlName::VideoFull,
    ControlName::MinimizeButton,
    ControlName::videoDefaultSize,
    ControlName::Sarado,
    ControlName::MiniViewer,
    ControlName::SmallViewer,
    ControlName::DisplayQuestion,
    ControlName::OrlaTitle1,
    ControlName::LargeViewer,
    ControlName::speed,
    ControlName::ClipUrl,
    ControlName::Loc,
    ControlName::OrlaTitle2,
    ControlName::SmallScrn,
    ControlName::BigScrn,
};

// What a screen reader calls the panels, and the picture buttons that have no
// tooltip to be named by (the title pictures, a panel's background). The inner
// frames that scroll the strips stay unnamed, so a strip is not announced twice.
const char* const kSpokenNames[][2] = {
    {ControlName::BibleButtonBox, "Bible collections"},
    {ControlName::ButtonBox1, "Topics"},
    {ControlName::ClipButton, "Clips"},
    {ControlName::WMPnBrowserBox, "Video"},
    {ControlName::LiveBcastBox, "Live channels"},
    {ControlName::LiveBcastBgrnd, "Live channels"},
    {ControlName::MiniViewerButtons, "Mini viewer live channels"},
    {ControlName::MdemSpdBox, "Connection speed"},
    {ControlName::LinkBox, "Links"},
    {ControlName::QAContPlayBox, "Question series"},
    {ControlName::OrlaTitle, "Vimora"},
    {ControlName::OrlaTitle1, "Vimora"},
    // The mini viewer's title picture is also a button: it turns the player's
    // own menu on.
    {ControlName::OrlaTitle2, "Turn on the player's menu"},
    {ControlName::Tanong, "Question box"},
};

QLineEdit* textBox(QWidget* parent, const char* name, const QRect& rect, const QString& text)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(rect);
    return box;
}

QFont makeFont(const char* family, double points, bool bold = false)
{
    QFont f{QString::fromLatin1(family)};
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace

void MainWindow::buildVideoBox()
{
    m_wmpBox = new PictureBox(this);
    m_wmpBox->setObjectName(QLatin1String(ControlName::WMPnBrowserBox));
    m_wmpBox->setGeometry(VideoBox::LargeBox);
    m_wmpBox->setBackColor(Qt::black);
}

void MainWindow::fillVideoBox()
{
    // The player and the two browser panes share the video box; a shown pane
    // covers the player, and the picture pane covers the page pane.
    MediaPlayer* player = m_platform.player;
    QWidget* wmp1 = player->view();
    wmp1->setParent(m_wmpBox);
    wmp1->setObjectName(QLatin1String(ControlName::WMP1));
    wmp1->setGeometry(0, 0, VideoBox::LargeBox.width(), VideoBox::ControlsOutOfView);
    wmp1->show();
    WebPane* panes[] = {m_platform.webBrowser1, m_platform.webBrowser2};
    const char* paneNames[] = {ControlName::WebBrowser1, ControlName::WebBrowser2};
    // WebBrowser2 starts as wide and high as WebBrowser1; the links box gives it
    // the box's own frame when it first shows a picture.
    const QRect paneRects[] = {VideoBox::LargePane1, QRect(QPoint(0, 0), VideoBox::LargePane1.size())};
    for (int i = 0; i < 2; ++i) {
        panes[i]->setParent(m_wmpBox);
        panes[i]->setObjectName(QLatin1String(paneNames[i]));
        panes[i]->setGeometry(paneRects[i]);
        panes[i]->setVisible(false);
    }
    stackVideoBox();
    // The player makes its native window only when its engine starts, after the
    // window is on screen, and a new native window comes out above its siblings:
    // it is put back beneath the panes then.
    wmp1->installEventFilter(this);
}

void MainWindow::buildClipPanel()
{
    m_tanong = new QuestionBox(this);
    // The small viewers lay the question box over the video, which is a native
    // window: only a native window can lie above it.
    m_tanong->setAttribute(Qt::WA_NativeWindow);
    m_tanong->setGeometry(28, 58, 210, 184);

    m_clipTitle = new QLabel(this);
    m_clipTitle->setObjectName(QLatin1String(ControlName::ClipTitle1));
    m_clipTitle->setGeometry(22, 281, 216, 15);
    m_clipTitle->setAlignment(Qt::AlignCenter);
    m_clipTitle->setFrameShape(QFrame::Box);
    m_clipTitle->setFont(makeFont("MS Sans Serif", 8.25));
    m_clipTitle->setAutoFillBackground(true);
    {
        QPalette pal = m_clipTitle->palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
        pal.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x80));
        m_clipTitle->setPalette(pal);
    }

    m_clipPanel = new ClipPanel(m_clipTitle, m_tanong, this);
    m_clipPanel->setGeometry(Units::twipsRect(405, 4560, 3180, 1755));
}

void MainWindow::buildClock()
{
    m_clock = new QLabel(QStringLiteral("Clock"), this);
    m_clock->setObjectName(QLatin1String(ControlName::Clock));
    m_clock->setGeometry(368, 504, 261, 37);
    m_clock->setAlignment(Qt::AlignCenter);
    m_clock->setWordWrap(true);
    m_clock->setFont(makeFont("Tahoma", 11.25, true));
    m_clock->setStyleSheet(QStringLiteral("color: rgb(128, 255, 128);"));
    m_clock->setToolTip(QStringLiteral("Current Day Date and Time"));

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    m_timer1->start();
    connect(m_timer1, &QTimer::timeout, this, &MainWindow::tick);
}

void MainWindow::buildHiddenBoxes()
{
    m_speed = textBox(this, ControlName::speed, {478, 724, 59, 17}, QStringLiteral("64"));
    m_loc = textBox(this, ControlName::Loc, {540, 722, 59, 19}, QString::fromLatin1(Endpoints::MediaBaseUrl));
    m_loc->setVisible(false);
    m_clipUrl = textBox(this, ControlName::ClipUrl, {478, 704, 59, 19}, QStringLiteral("Text1"));
    m_clipUrl->setVisible(false);

    m_list1 = new QListWidget(this);
    m_list1->setObjectName(QLatin1String(ControlName::List1));
    m_list1->setGeometry(360, 706, 59, 30);
    m_label1 = new QLabel(this);
    m_label1->setObjectName(QLatin1String(ControlName::Label1));
    m_label1->setGeometry(430, 756, 55, 17);
    m_label1->setVisible(false);
}

void MainWindow::buildTrayMenu()
{
    m_mnutray = new QMenu(QStringLiteral("Popup"), this);
    m_mnutray->setObjectName(QStringLiteral("mnutray"));
    // The player, above the viewers: its texts follow the player when the menu opens.
    m_mnutray->addAction(QStringLiteral("&Play"))->setObjectName(QLatin1String(ControlName::mnuTrayPlayPause));
    QAction* mute = m_mnutray->addAction(QStringLiteral("M&ute"));
    mute->setObjectName(QLatin1String(ControlName::mnuTrayMute));
    mute->setCheckable(true);
    m_mnutray->addSeparator();
    const char* items[][2] = {{ControlName::mnuTrayLarge, "&Large Viewer"},
                              {ControlName::mnuTrayMedium, "&Small Viewer"},
                              {ControlName::mnuTraySmall, "&Mini Viewer"}};
    for (const auto& item : items)
        m_mnutray->addAction(QString::fromLatin1(item[1]))->setObjectName(QLatin1String(item[0]));
    // The icon's way out, for a window hidden to it: the same exit as Sarado.
    m_mnutray->addSeparator();
    m_mnutray->addAction(QStringLiteral("Quit"))->setObjectName(QLatin1String(ControlName::mnuTrayQuit));
}

void MainWindow::buildQuestionNumber()
{
    // The question number's box lies in the question series' panel.
    auto* qaBox = qobject_cast<QWidget*>(WindowControls::lookUp(*this, ControlName::QAContPlayBox));
    m_qaNum =
        textBox(qaBox ? qaBox : this, ControlName::QANum, Units::twipsRect(338, 15, 435, 285), QStringLiteral("0"));
    m_qaNum->setAlignment(Qt::AlignCenter);
    m_qaNum->setToolTip(QStringLiteral("Enter Question Number you want to start watching (1-645 only)"));
    // The tooltip is the box's description; its name is short.
    m_qaNum->setAccessibleName(QStringLiteral("Question number"));
    QPalette pal = m_qaNum->palette();
    pal.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    pal.setColor(QPalette::Text, Qt::black);
    m_qaNum->setPalette(pal);
}

void MainWindow::nameForScreenReaders()
{
    for (const auto& [name, spoken] : kSpokenNames)
        m_controls.widget(name).setAccessibleName(QString::fromLatin1(spoken));
}

void MainWindow::stackControls()
{
    // Labels lie on the background beneath everything; among the other controls
    // the one created earlier lies on top.
    for (int i = int(std::size(kCreationOrder)) - 1; i >= 0; --i)
        m_controls.widget(kCreationOrder[i]).raise();
    m_clipTitle->lower();
    m_clock->lower();
    m_label1->lower();
}

void MainWindow::stackVideoBox()
{
    // Raised in turn, the panes restack their native windows even where the
    // widgets' own order is already right.
    m_platform.webBrowser1->raise();
    m_platform.webBrowser2->raise();
}
