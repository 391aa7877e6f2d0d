#pragma once

#include "widgets/SkinRenderer.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <optional>

class PropertyStore;
class QPainter;
class QShortcut;
class QTimer;

// The window's own picture button.
//
// Two looks: skin mode (Appearance 2 with a SkinUp picture object, even an
// empty one) shows one of five skin pictures with its TransparentColor pixels
// see-through and takes the picture's size; frame mode fills BackColor and
// draws 3-D edges. The caption is drawn on top, "&" underlining its access key.
//
// The button draws its surface only when something calls for it (a property
// change, the mouse, the focus, a resize), and a drawing stays until the next
// one. A drawing records what it shows (the state, the skin, the colours, the
// caption in its font) and that record is turned into pixels when the button
// is next painted, so the many drawings of loading a layout cost nothing for
// a button that is drawn again before it is seen, or never seen. Drawing never
// changes the geometry: a skinned button's size follows its SkinUp picture
// (skinSize) and is set when that picture, or skin mode, is set, and again
// after anything else resizes the button. The other skins are drawn at the
// top left; the window's skins of one button all have one size.
//
// Leaving the button: the first mouse move over it starts the exit poll
// (Timer1), which looks every 15 ms, and at once on Qt's leave event, whether
// the cursor is outside the button's rectangle; then MouseExit is raised and
// the up look drawn. A tick asks the window system for the cursor only when
// Qt does not already know it to be on the button (no leave since it came, no
// mouse button held). While the button or its window is hidden the poll
// rests, and looks again when they are shown.
//
// See-through skin pixels are also cut out of the widget's mask: the mouse over
// them reaches whatever lies beneath. A button whose skin is an empty picture
// has no mask and takes the mouse over its whole rectangle.
//
// Properties keep the names of the window's layout. Colours are 0x00BBGGRR, or
// 0x80000000 + n for the system colour n (SystemColors.h). Pictures are shared
// QPixmaps; "no picture object" (std::nullopt) differs from an empty picture (a
// null QPixmap). Every setter ends with propertyChanged(name). The description
// of each property and event is available at run time (propertyDescription,
// eventDescription) and stands next to it below.
//
// Creating a button:
//   new ButtonEx(parent)          a new instance, with the new-instance values;
//   new ButtonEx(store, parent)   loaded from a layout store (PropertyStore.h,
//                                 LayoutFile.h); writeProperties saves it back.
//
// The code is split by job: ButtonEx.cpp the properties' setters and the size,
// ButtonExProperties.cpp the property table and the layout store,
// ButtonExDrawing.cpp the drawing, ButtonExInput.cpp mouse, keys, focus, the
// exit poll and the events; SkinRenderer, EdgePainter and InputCodes hold the
// shared skins, the 3-D edges and the key and mouse codes.
class ButtonEx : public QWidget {
    Q_OBJECT

    Q_CLASSINFO("Property:Appearance", "Returns/sets whether or not the control is painted with 3-D effects.")
    Q_PROPERTY(int Appearance READ Appearance WRITE setAppearance)
    Q_CLASSINFO("Property:BackColor",
                "Returns/sets the background color used to display text and graphics in the control.")
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_CLASSINFO("Property:Caption", "Returns/sets the text displayed in the control.")
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_CLASSINFO("Property:CaptionOffsetX", "Returns/sets the horizontal offset for displaying the caption.")
    Q_PROPERTY(int CaptionOffsetX READ CaptionOffsetX WRITE setCaptionOffsetX)
    Q_CLASSINFO("Property:CaptionOffsetY", "Returns/sets the vertical offset for displaying the caption.")
    Q_PROPERTY(int CaptionOffsetY READ CaptionOffsetY WRITE setCaptionOffsetY)
    Q_CLASSINFO("Property:Enabled",
                "Returns/sets a value that determines whether an object can respond to user-generated events.")
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_CLASSINFO("Property:ForeColor",
                "Returns/sets the foreground color used to display text and graphics in the control.")
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_CLASSINFO("Property:Font", "Returns/sets a Font object used to display text in the control.")
    Q_PROPERTY(QFont Font READ Font WRITE setFont)
    Q_CLASSINFO(
        "Property:HighlightColor",
        "Returns/sets the highlight color used to display text and graphics when the mouse is over the control.")
    Q_PROPERTY(quint32 HighlightColor READ HighlightColor WRITE setHighlightColor)
    Q_CLASSINFO("Property:MouseIcon", "Returns/sets a custom mouse icon.")
    Q_PROPERTY(std::optional<QPixmap> MouseIcon READ MouseIcon WRITE setMouseIcon)
    Q_CLASSINFO("Property:MousePointer",
                "Returns/sets the type of mouse pointer displayed when over part of the control.")
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
    Q_CLASSINFO("Property:RightToLeft",
                "Determines text display direction and control visual appearance on a bidirectional system.")
    Q_PROPERTY(bool RightToLeft READ RightToLeft WRITE setRightToLeft)
    Q_CLASSINFO("Property:SkinDisabled", "Returns/sets a graphic to be displayed for the control when it is disabled.")
    Q_PROPERTY(std::optional<QPixmap> SkinDisabled READ SkinDisabled WRITE setSkinDisabled)
    Q_CLASSINFO("Property:SkinDown",
                "Returns/sets a graphic to be displayed for the control the mouse has been pressed over it.")
    Q_PROPERTY(std::optional<QPixmap> SkinDown READ SkinDown WRITE setSkinDown)
    Q_CLASSINFO("Property:SkinFocus", "Returns/sets a graphic to be displayed for the control when it default.")
    Q_PROPERTY(std::optional<QPixmap> SkinFocus READ SkinFocus WRITE setSkinFocus)
    Q_CLASSINFO("Property:SkinOver",
                "Returns/sets a graphic to be displayed for the control when the mouse is over it.")
    Q_PROPERTY(std::optional<QPixmap> SkinOver READ SkinOver WRITE setSkinOver)
    Q_CLASSINFO("Property:SkinUp", "Returns/sets a graphic to be displayed for the control.")
    Q_PROPERTY(std::optional<QPixmap> SkinUp READ SkinUp WRITE setSkinUp)
    Q_CLASSINFO("Property:Style", "Returns/sets the style for the control.")
    Q_PROPERTY(int Style READ Style WRITE setStyle)
    Q_CLASSINFO("Property:ToolTipText", "Returns/sets the text displayed when the mouse cursor is over the control.")
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
    Q_CLASSINFO("Property:TransparentColor", "Returns/sets the color of the Picture property to make transparent.")
    Q_PROPERTY(quint32 TransparentColor READ TransparentColor WRITE setTransparentColor)
    Q_CLASSINFO("Property:Value", "Returns/sets a default state for the control.")
    Q_PROPERTY(int Value READ Value WRITE setValue)
    Q_CLASSINFO("Property:WhatsThisHelpID", "Returns/sets an associated help context ID for the control.")
    Q_PROPERTY(int WhatsThisHelpID READ WhatsThisHelpID WRITE setWhatsThisHelpID)

    Q_CLASSINFO("Event:Click", "Occurs when the user presses and then releases a mouse button over the control.")
    Q_CLASSINFO("Event:KeyDown", "Occurs when the user presses a key while the control has the focus.")
    Q_CLASSINFO("Event:KeyPress", "Occurs when the user presses and releases an ANSI key.")
    Q_CLASSINFO("Event:KeyUp", "Occurs when the user releases a key while the control has the focus.")
    Q_CLASSINFO("Event:MouseDown", "Occurs when the user presses the mouse button while the control has the focus.")
    Q_CLASSINFO("Event:MouseEnter", "Occurs when the user moves the mouse over the control after MouseExit event.")
    Q_CLASSINFO("Event:MouseExit", "Occurs when the user moves the mouse out of the control after MouseEnter event.")
    Q_CLASSINFO("Event:MouseMove", "Occurs when the user moves the mouse.")
    Q_CLASSINFO("Event:MouseUp", "Occurs when the user releases the mouse button while the control has the focus.")
    Q_CLASSINFO("Event:Resize", "Occurs when a form is first displayed or the size of the control changes.")

public:
    using Picture = std::optional<QPixmap>;

    // The states DrawButton draws. StateFocus exists only inside one skin
    // drawing (up and focused) and is never kept in DrawnState.
    enum State { StateDown = 0, StateUp = 1, StateOver = 2, StateDisabled = 3, StateFocus = 4 };

    // How often the exit poll looks at the cursor, in milliseconds: the rate a
    // 1 ms system timer really ticks at on the desktop this control comes
    // from (the system clock's 15.6 ms), not a thousand times a second.
    static constexpr int ExitPollInterval = 15;

    // A new instance: size 80 x 24 pixels, then the new-instance values.
    explicit ButtonEx(QWidget* parent = nullptr);
    // Loaded from the layout: size 80 x 24 pixels, then readProperties(store).
    explicit ButtonEx(const PropertyStore& store, QWidget* parent = nullptr);
    ~ButtonEx() override;

    // Sets every property through its setter, in the order of the property
    // list above, to its new-instance value.
    void initProperties();
    // Reads every property in that order, a missing key taking the property's
    // absent value, and applies it through its setter.
    void readProperties(const PropertyStore& store);
    // Writes the properties in the layout's save order, each with its absent
    // value as the default (so only what differs is stored).
    void writeProperties(PropertyStore& store) const;

    // Property names in the order of the property list.
    static QStringList propertyNames();
    // The description text of a property or an event (empty for other names).
    static QString propertyDescription(const QString& name);
    static QString eventDescription(const QString& name);

    int Appearance() const { return m_appearance; }
    void setAppearance(int NewValue);
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 NewValue);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& NewValue);
    int CaptionOffsetX() const { return m_captionOffsetX; }
    void setCaptionOffsetX(int NewValue);
    int CaptionOffsetY() const { return m_captionOffsetY; }
    void setCaptionOffsetY(int NewValue);
    bool Enabled() const { return m_enabled; }
    // Also the widget's own enabled state: a disabled button takes no input.
    // QWidget::setEnabled on the button sets the property the same way.
    void setEnabled(bool NewValue);
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 NewValue);
    // The widget's own font: QWidget::setFont on the button sets the property
    // the same way. The font set is kept whole; later changes of the
    // container's font do not reach it.
    QFont Font() const { return font(); }
    void setFont(const QFont& NewValue);
    quint32 HighlightColor() const { return m_highlightColor; }
    void setHighlightColor(quint32 NewValue);
    Picture MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const Picture& NewValue);
    // Cursor kinds: 0 default, 1 arrow, 2 cross, 3 I-beam, 4 icon (arrow),
    // 5 size all, 6 size NE-SW, 7 size N-S, 8 size NW-SE, 9 size W-E, 10 up
    // arrow, 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow and
    // question mark, 15 size all, 99 MouseIcon. Others give the default.
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int NewValue);
    bool RightToLeft() const { return m_rightToLeft; }
    void setRightToLeft(bool NewValue);
    Picture SkinDisabled() const { return m_skins.picture(SkinRenderer::Disabled); }
    void setSkinDisabled(const Picture& NewValue);
    Picture SkinDown() const { return m_skins.picture(SkinRenderer::Down); }
    void setSkinDown(const Picture& NewValue);
    Picture SkinFocus() const { return m_skins.picture(SkinRenderer::Focus); }
    void setSkinFocus(const Picture& NewValue);
    Picture SkinOver() const { return m_skins.picture(SkinRenderer::Over); }
    void setSkinOver(const Picture& NewValue);
    Picture SkinUp() const { return m_skins.picture(SkinRenderer::Up); }
    void setSkinUp(const Picture& NewValue);
    // 0 push button, 1 latching button (stays drawn pressed while Value is 0).
    int Style() const { return m_style; }
    using QWidget::setStyle;
    void setStyle(int NewValue);
    // Stored only; the tip users see is QWidget::toolTip.
    QString ToolTipText() const { return m_toolTipText; }
    void setToolTipText(const QString& NewValue);
    quint32 TransparentColor() const { return m_transparentColor; }
    void setTransparentColor(quint32 NewValue);
    // 1 released, 0 pressed look.
    int Value() const { return m_value; }
    void setValue(int NewValue);
    int WhatsThisHelpID() const { return m_whatsThisHelpID; }
    void setWhatsThisHelpID(int NewValue);

    // The state last drawn (State; 0 at creation).
    int DrawnState() const { return m_drawnState; }
    // True while focused, or after the container asked to show the button as
    // its default button.
    bool FocusShown() const { return m_focusShown; }
    // "", "MouseEnter" or "MouseExit": the last of the two raised.
    QString LastMouseEvent() const;
    // The access key the caption gives (Alt + key raises Click); a caption
    // without one clears it.
    QString AccessKeys() const { return m_accessKeys; }
    // The access key a caption gives: the character after the first "&" that
    // is not part of a "&&" pair, or empty.
    static QString accessKeyOf(const QString& caption);
    // The caption as read out: "&&" a literal ampersand, other "&" marks gone.
    static QString captionText(const QString& caption);

    // True when the skin pictures decide the look (Appearance 2 and a SkinUp
    // object).
    bool isSkinMode() const;

    // The container's "show as the default button" changed.
    void setDisplayAsDefault(bool DisplayAsDefault);

    // Clicks the button as a left click over it does (a latching button
    // flips Value), and raises Click; a disabled button does nothing. This is
    // the press of assistive technology.
    void click();
    // Whether anything handles Click: a button without one (a panel's
    // background, a title picture) is a picture, not a stop for Tab or a
    // screen reader.
    bool hasClickAction() const;
    // A button that keeps a state (Always On Top, the connection speed
    // chosen), shown to assistive technology as a toggle button. The window's
    // such buttons show the state on by disabling themselves; a latching
    // button (Style 1) shows it by its pressed look (Value 0).
    bool keepsState() const { return m_keepsState; }
    void setKeepsState(bool keeps) { m_keepsState = keeps; }
    bool isStateOn() const;

    // Whether the button runs in the program rather than in a layout editor.
    // Always true in the program; a layout editor (or a test) sets false, which
    // leaves the mouse-exit poll stopped and the focus unshown.
    bool isRunning() const { return m_running; }
    void setRunning(bool running) { m_running = running; }

    // The size in pixels that a skin picture of `pixels` gives the button: the
    // picture's size in hundredths of a millimetre (at 96 dots per inch),
    // divided by 1.76 and taken as twips, rounded to whole pixels. Up to 221
    // pixels that is the picture's own size; 222, 224 and 226 to 229 gain a
    // pixel, and every size from 231 on (a 439-pixel picture gives 440, a
    // 440-pixel one 441); from 671 on sizes gain one or two pixels, and more
    // further up. Some button sizes (224, 226, 231) no picture gives.
    // tools/make_pictures.py draws each skin at the size that gives its button
    // the size of the layout.
    static QSize skinSize(QSize pixels);

    // The ring drawn over the button, skin and all, while it has the
    // keyboard's focus (not after a click), this many pixels wide along its
    // edges.
    static constexpr int FocusRingWidth = 2;

signals:
    void Click();
    void KeyDown(qint16 KeyCode, qint16 Shift);
    void KeyPress(qint16 KeyAscii);
    void KeyUp(qint16 KeyCode, qint16 Shift);
    // Button: 1 left, 2 right, 4 middle (for MouseMove the buttons held);
    // Shift: 1 Shift, 2 Ctrl, 4 Alt; X and Y in twips.
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseEnter();
    void MouseExit();
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void Resize();

    // A property was set (layout editors mark the layout changed).
    void propertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The events, in the order of the control's interface.
    enum class Event {
        None,
        Click,
        KeyDown,
        KeyPress,
        KeyUp,
        MouseDown,
        MouseEnter,
        MouseExit,
        MouseMove,
        MouseUp,
        Resize
    };
    struct EventArgs {
        qint16 code = 0;  // KeyCode, KeyAscii or Button
        qint16 shift = 0;
        float x = 0;
        float y = 0;
    };

    void construct();
    QFont containerFont() const;
    void changed(const char* name);
    // The common setter: store, repaint with DrawnState, report.
    template <typename T>
    void storeAndRepaint(T& member, const T& value, const char* name)
    {
        member = value;
        DrawButton(m_drawnState);
        changed(name);
    }
    void setSkin(SkinRenderer::Skin skin, const Picture& picture, const char* name);
    // In skin mode with a SkinUp image: takes the size that image gives.
    void fitToSkin();
    // A screen reader names the button by its tooltip, or else by its caption.
    void updateAccessibleName();
    void applyCursor();
    // Timer1's tick: checkCursor, unless Qt has the pointer on the button.
    void pollTick();
    // Stops the poll, raises MouseExit and draws up when the cursor is
    // outside the button's rectangle.
    void checkCursor();
    EventArgs mouseArgs(const QMouseEvent* event, qint16 button) const;

    void DrawButton(int state);
    void DrawSkin(int state, bool focus);
    void DrawEdges(int state, bool focus);
    void DrawCaption(int state);
    void RaiseButtonEvent(Event event);
    void RaiseButtonEvent(Event event, const EventArgs& args);

    // What the last drawing showed, kept until the button is painted.
    struct Drawing {
        QSize size;
        bool skinMode = false;
        QImage skin;              // skin mode: the skin shown, if any
        int skinState = StateUp;  // skin mode: the state whose skin is shown
        qreal ratio = 1.0;        // skin mode: the device pixel ratio it is shown at
        quint32 backColor = 0;    // frame mode: the fill and the edges of edgeState
        int edgeState = StateUp;
        int appearance = 0;
        bool focus = false;  // frame mode: the dotted focus rectangle
        QString caption;
        QFont font;
        QColor colour;
        QPoint captionOffset;  // CaptionOffsetX/Y, plus 1 each when pressed
        bool enabled = true;
        bool rightToLeft = false;
    };
    static void paintDrawing(QImage& surface, const Drawing& drawing);
    bool showsFocusRing() const;
    static QRegion focusRingRegion(QSize size);
    static void paintFocusRing(QPainter& p, const QRect& rect);
    static void paintEdges(QPainter& p, const Drawing& drawing);
    static void paintCaption(QPainter& p, const Drawing& drawing);

    int m_appearance = 0;
    quint32 m_backColor = 0;
    QString m_caption;
    int m_captionOffsetX = 0;
    int m_captionOffsetY = 0;
    bool m_enabled = true;
    quint32 m_foreColor = 0;
    quint32 m_highlightColor = 0;
    Picture m_mouseIcon;
    int m_mousePointer = 0;
    bool m_rightToLeft = false;
    int m_style = 0;
    QString m_toolTipText;
    // The absent value, so that skins set before it while loading are
    // decoded for the usual see-through colour once.
    quint32 m_transparentColor = 0xFF0000;
    int m_value = 0;
    int m_whatsThisHelpID = 0;
    SkinRenderer m_skins;

    int m_drawnState = StateDown;
    bool m_focusShown = false;
    Event m_lastMouseEvent = Event::None;
    QString m_accessKeys;

    bool m_running = true;
    bool m_keepsState = false;
    bool m_focusByMouse = false;
    bool m_settingEnabled = false;
    bool m_settingFont = false;
    bool m_leftPressed = false;
    bool m_pollResting = false;  // the poll was running when the button was hidden
    QTimer* m_timer1 = nullptr;
    QShortcut* m_accessKey = nullptr;
    Drawing m_drawing;
    bool m_surfaceStale = true;
    QImage m_surface;
    QRegion m_surfaceMask;
};
