/*
 * Tests ButtonEx's declared property interface and how it is saved to and loaded from a
 * PropertyStore. This includes LayoutFile's text format and the value conversions in StoredValues.
 * RecordingStore wraps the in-memory store and logs every read and write, so tests can check which
 * keys a save or load touches and in what order. Saving goes through writeProperties(store), and
 * loading through the ButtonEx constructor that takes a store. LayoutFile sections act as stores,
 * which lets one test write a button to a file, read it back and compare every property.
 * Access-key parsing, descriptions, defaults and cursor hotspots are also checked.
 */
#include "ButtonFixture.h"
#include "widgets/LayoutFile.h"
#include "widgets/PropertyStore.h"
#include "widgets/StoredValues.h"

#include <QMetaProperty>

namespace {

// Keeps a log of every read and write.
struct RecordingStore : MemoryPropertyStore {
    // Logs the key and default, then delegates. reads is mutable because read is const.
    QVariant read(const QString& key, const QVariant& defaultValue) const override
    {
        reads.append({key, defaultValue});
        return MemoryPropertyStore::read(key, defaultValue);
    }
    // Logs every write call with its value. This includes writes where the value equals the
    // default and the base store keeps no entry, as the saving test shows.
    void write(const QString& key, const QVariant& value, const QVariant& defaultValue) override
    {
        writes.append({key, value});
        MemoryPropertyStore::write(key, value, defaultValue);
    }
    // Maps either log to its keys in call order and keeps duplicates. The save-order check depends
    // on this, because TransparentColor is written twice.
    QStringList keysOf(const QList<std::pair<QString, QVariant>>& log) const
    {
        QStringList keys;
        for (const auto& entry : log)
            keys.append(entry.first);
        return keys;
    }
    mutable QList<std::pair<QString, QVariant>> reads;
    QList<std::pair<QString, QVariant>> writes;
};

// The key order writeProperties must follow. TransparentColor appears twice, after RightToLeft and
// after ToolTipText, so the list has 23 entries for 22 properties.
const QStringList kSaveOrder = {
    "Appearance",   "Enabled",      "BackColor",        "Caption",     "CaptionOffsetX",   "CaptionOffsetY",
    "ForeColor",    "Font",         "HighlightColor",   "RightToLeft", "TransparentColor", "MouseIcon",
    "MousePointer", "SkinDisabled", "SkinDown",         "SkinFocus",   "SkinOver",         "SkinUp",
    "Style",        "ToolTipText",  "TransparentColor", "Value",       "WhatsThisHelpID",
};

// Properties that hold pictures. They compare by image and default to an empty picture rather than
// to a plain value.
const QStringList kPictures = {"MouseIcon", "SkinDisabled", "SkinDown", "SkinFocus", "SkinOver", "SkinUp"};

// Reads a Qt property by name through the meta-object, so tests can loop over property names.
QVariant propertyOf(const ButtonEx& b, const QString& name)
{
    return b.property(name.toLatin1().constData());
}

}  // namespace

// The key is the character after the first single ampersand. A "&&" is a literal ampersand and is
// skipped, so "&&&X" gives X. A trailing "&" gives nothing, and in "&A&B" only the first key
// counts.
TEST(ButtonExAccessKey, FirstAmpersandNotDoubled)
{
    const std::pair<const char*, const char*> cases[] = {
        {"A&&B", ""}, {"&&&X", "X"},           {"Quit&", ""}, {"E&xit", "x"},
        {"&&", ""},   {"Fish && &Chips", "C"}, {"&A&B", "A"}, {"", ""},
    };
    for (const auto& [caption, key] : cases)
        EXPECT_EQ(ButtonEx::accessKeyOf(QString::fromUtf8(caption)), QString::fromUtf8(key)) << caption;
}

// Walks only ButtonEx's own properties, starting at propertyOffset, so QWidget's are excluded. All
// 22 must be writable and must follow propertyNames() order. Every description except
// RightToLeft's starts with "Returns/sets". A name that is not a property, such as the event
// Click, gives an empty string.
TEST(ButtonExInterface, PropertiesInOrderWithDescriptions)
{
    const QMetaObject& mo = ButtonEx::staticMetaObject;
    QStringList declared;
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
        declared.append(QLatin1String(mo.property(i).name()));
        EXPECT_TRUE(mo.property(i).isWritable()) << mo.property(i).name();
    }
    EXPECT_EQ(declared, ButtonEx::propertyNames());
    EXPECT_EQ(declared.size(), 22);
    for (const QString& name : declared)
        EXPECT_TRUE(ButtonEx::propertyDescription(name).startsWith(QLatin1String("Returns/sets"))
                    || name == QLatin1String("RightToLeft"))
            << name.toStdString();
    EXPECT_EQ(ButtonEx::propertyDescription("SkinFocus"),
              "Returns/sets a graphic to be displayed for the control when it default.");
    EXPECT_EQ(ButtonEx::propertyDescription("RightToLeft"),
              "Determines text display direction and control visual appearance on a bidirectional system.");
    EXPECT_EQ(ButtonEx::eventDescription("MouseExit"),
              "Occurs when the user moves the mouse out of the control after MouseEnter event.");
    EXPECT_EQ(ButtonEx::eventDescription("Resize"),
              "Occurs when a form is first displayed or the size of the control changes.");
    EXPECT_EQ(ButtonEx::propertyDescription("Click"), "");
}

// Every picture starts out present but null. That makes a new button skin-mode, unlike a button
// loaded from an empty layout, where the pictures are absent.
TEST_F(ButtonFixture, NewInstanceValues)
{
    window.setFont(QFont(QStringLiteral("Arial"), 11));
    ButtonEx b(&window);
    EXPECT_EQ(b.size(), QSize(80, 24)) << "1200 x 360 twips";
    const std::pair<const char*, QVariant> plain[] = {
        {"Appearance", 2},
        {"BackColor", 0x8000000Fu},
        {"Caption", "ButtonEx1"},
        {"CaptionOffsetX", 0},
        {"CaptionOffsetY", 0},
        {"Enabled", true},
        {"ForeColor", 0x80000012u},
        {"HighlightColor", 0x80000012u},
        {"MousePointer", 0},
        {"RightToLeft", false},
        {"Style", 0},
        {"ToolTipText", ""},
        {"TransparentColor", 0xFF0000u},
        {"Value", 1},
        {"WhatsThisHelpID", 0},
    };
    for (const auto& [name, value] : plain)
        EXPECT_EQ(propertyOf(b, QLatin1String(name)), value) << name;
    EXPECT_EQ(b.Font(), window.font()) << "the container's font";
    for (const QString& name : kPictures) {
        const auto picture = propertyOf(b, name).value<ButtonEx::Picture>();
        EXPECT_TRUE(picture.has_value() && picture->isNull()) << name.toStdString() << ": an empty picture";
    }
    EXPECT_TRUE(b.isSkinMode());
    EXPECT_EQ(b.DrawnState(), ButtonEx::StateUp);
    EXPECT_EQ(b.LastMouseEvent(), "");
    EXPECT_FALSE(b.FocusShown());
}

// Setting each property to its own current value must still emit propertyChanged exactly once,
// with that name. So setters report even when the value does not change.
TEST_F(ButtonFixture, EverySetterReportsItsProperty)
{
    ButtonEx* b = button();
    QStringList changes;
    QObject::connect(b, &ButtonEx::propertyChanged, b, [&](const QString& name) { changes.append(name); });
    for (const QString& name : ButtonEx::propertyNames()) {
        changes.clear();
        const QByteArray key = name.toLatin1();
        ASSERT_TRUE(b->setProperty(key.constData(), b->property(key.constData())));
        EXPECT_EQ(changes, QStringList({name}));
    }
}

// Saving a fresh button writes every key in kSaveOrder, but the store keeps only the six picture
// keys, because an empty picture differs from the absent default. An empty picture is stored as an
// empty string.
TEST_F(ButtonFixture, SavingWritesTheLayoutOrderAndOnlyDifferences)
{
    ButtonEx* b = button();
    RecordingStore store;
    b->writeProperties(store);
    EXPECT_EQ(store.keysOf(store.writes), kSaveOrder);
    // A new instance differs from an empty layout only in its empty pictures.
    EXPECT_EQ(store.keys(), QStringList({"MouseIcon", "SkinDisabled", "SkinDown", "SkinFocus", "SkinOver", "SkinUp"}));
    EXPECT_EQ(store.value("SkinUp"), QString(""));

    // After these changes, TransparentColor is written twice with the same value and Caption is
    // kept. SkinUp, set to no picture, leaves no entry at all.
    b->setTransparentColor(kGreen);
    b->setCaption(QStringLiteral("Go"));
    b->setSkinUp(std::nullopt);
    store.writes.clear();
    b->writeProperties(store);
    QList<QVariant> transparent;
    for (const auto& [key, value] : store.writes) {
        if (key == QLatin1String("TransparentColor"))
            transparent.append(value);
    }
    EXPECT_EQ(transparent, QList<QVariant>({kGreen, kGreen})) << "written twice, same value";
    EXPECT_EQ(store.value("TransparentColor"), kGreen);
    EXPECT_EQ(store.value("Caption"), "Go");
    EXPECT_FALSE(store.contains("SkinUp")) << "no picture is no entry";
}

// Loading from an empty store reads each property once, in propertyNames() order, and takes the
// defaults. Absent pictures stay absent, so with no SkinUp object the button uses frame mode.
TEST_F(ButtonFixture, LoadingAnEmptyLayoutTakesTheAbsentValues)
{
    window.setFont(QFont(QStringLiteral("Tahoma"), 9));
    RecordingStore store;
    ButtonEx b(store, &window);
    QStringList read = store.keysOf(store.reads);
    EXPECT_EQ(read, ButtonEx::propertyNames()) << "in property order, TransparentColor once";
    EXPECT_EQ(b.Value(), 1);
    EXPECT_EQ(b.Caption(), "ButtonEx1");
    EXPECT_EQ(b.Font(), window.font());
    EXPECT_EQ(b.TransparentColor(), 0xFF0000u);
    for (const QString& name : kPictures)
        EXPECT_FALSE(propertyOf(b, name).value<ButtonEx::Picture>().has_value()) << name.toStdString();
    EXPECT_EQ(b.Appearance(), 2);
    EXPECT_FALSE(b.isSkinMode()) << "no SkinUp object: frame mode";
    EXPECT_EQ(b.DrawnState(), ButtonEx::StateUp);
}

// A stored Value of 0 draws Down at first. Showing the button brings its first resize, which draws
// Up, as ResizeDrawsUpAndRaisesResize checks.
TEST_F(ButtonFixture, LoadedValueZeroIsDrawnPressedUntilTheFirstResize)
{
    MemoryPropertyStore store;
    store.set("Value", "0");
    store.set("SkinUp", "");
    auto* b = new ButtonEx(store, &window);
    EXPECT_EQ(b->Value(), 0);
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateDown);
    b->show();
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateUp);
}

// Every property is set to a non-default value. These include a 9.75-point bold italic font, a
// picture loaded from a file, an inline picture and an empty one. The button is then saved to a
// section named Fish and a copy is loaded from that file.
TEST_F(ButtonFixture, LayoutFileRoundTrip)
{
    const QString iconPath = TestSupport::tempDir() + QStringLiteral("/icon.png");
    ASSERT_TRUE(skinPicture({16, 16}, kGreen).save(iconPath));
    const QString upPath = TestSupport::tempDir() + QStringLiteral("/up.png");
    ASSERT_TRUE(skinPicture({20, 10}, kRed, {0, 0, 4, 4}).save(upPath));

    ButtonEx* b = button();
    QFont font(QStringLiteral("Tahoma"), 9);
    font.setPointSizeF(9.75);
    font.setBold(true);
    font.setItalic(true);
    b->setAppearance(1);
    b->setBackColor(0x00123456);
    b->setCaption(QStringLiteral("Fish && &Chips"));
    b->setCaptionOffsetX(-2);
    b->setCaptionOffsetY(3);
    b->setEnabled(false);
    b->setForeColor(0x8000000E);
    b->setFont(font);
    b->setHighlightColor(kYellow);
    b->setMouseIcon(StoredValues::loadPicture(iconPath));
    b->setMousePointer(99);
    b->setRightToLeft(true);
    b->setSkinDisabled(std::nullopt);
    b->setSkinDown(QPixmap());
    b->setSkinOver(skinPicture({20, 10}, kGreen));  // from no file: kept inline
    b->setSkinUp(StoredValues::loadPicture(upPath));
    b->setStyle(1);
    b->setToolTipText(QStringLiteral("Say \"hi\", then\ngo \\ home"));
    b->setTransparentColor(0x80000014);
    b->setValue(0);
    b->setWhatsThisHelpID(7);

    LayoutFile out;
    b->writeProperties(out.section(QStringLiteral("Fish")));
    const QString path = TestSupport::tempDir() + QStringLiteral("/layout.ini");
    ASSERT_TRUE(out.save(path));
    const QString text = out.toText();
    // A picture loaded from a file is saved as its quoted path, not as image data. The font is
    // saved as family and size, followed by 1,1 for the bold and italic set here.
    EXPECT_TRUE(text.contains(QLatin1String("\nSkinUp=\"") + upPath + QLatin1Char('"'))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("\nFont=\"Tahoma,9.75,1,1\"\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("\nEnabled=false\n"))) << text.toStdString();
    // Although TransparentColor is written twice, the file holds the key only once.
    EXPECT_EQ(text.count(QLatin1String("TransparentColor=0x80000014")), 1);

    LayoutFile in;
    QString error;
    ASSERT_TRUE(in.load(path, &error)) << error.toStdString();
    ASSERT_EQ(in.sectionNames(), QStringList({"Fish"}));
    ButtonEx copy(*in.find(QStringLiteral("Fish")), &window);
    for (const QString& name : ButtonEx::propertyNames()) {
        SCOPED_TRACE(name.toStdString());
        const QVariant original = propertyOf(*b, name);
        const QVariant loaded = propertyOf(copy, name);
        // Pictures compare by presence and then by pixels, and the font by its stored text form.
        // Everything else compares as a plain value.
        if (kPictures.contains(name)) {
            const auto p = original.value<ButtonEx::Picture>();
            const auto q = loaded.value<ButtonEx::Picture>();
            ASSERT_EQ(p.has_value(), q.has_value());
            if (p) {
                EXPECT_EQ(p->toImage(), q->toImage());
            }
        } else if (name == QLatin1String("Font")) {
            EXPECT_EQ(StoredValues::fontValue(copy.Font()), StoredValues::fontValue(font));
        } else {
            EXPECT_EQ(loaded, original);
        }
    }
    // Both SkinUp pixmaps share one cache key, so loading the same path twice yields one shared
    // pixmap.
    EXPECT_EQ(copy.SkinUp()->cacheKey(), b->SkinUp()->cacheKey()) << "one path, one shared picture";
}

// Lines starting with ";" or "#" and blank lines are skipped, and spaces around keys and values
// are trimmed. Quoted values take backslash escapes. A colour may be written in hex or as a signed
// 32-bit number: -2147483634 reads as 0x8000000E. A value that does not parse as the requested
// type, such as Style=abc, gives the default.
TEST(LayoutFile, ReadsTheWindowLayoutSyntax)
{
    LayoutFile file;
    QString error;
    ASSERT_TRUE(file.parse(QStringLiteral("; generated\n"
                                          "#  comment\n"
                                          "\n"
                                          "[SegBut01]\n"
                                          "Parent=\"ButtonBox3\"\n"
                                          "Caption=\"1, \\\"one\\\"\"\n"
                                          "  Font = \"Wingdings,9.75,1\"  \n"
                                          "Enabled=false\n"
                                          "BackColor=0x00FFFFFF\n"
                                          "ForeColor=-2147483634\n"
                                          "Value=0\n"
                                          "Style=abc\n"
                                          "[Next]\n"
                                          "Caption=\"\"\n"),
                           &error))
        << error.toStdString();
    EXPECT_EQ(file.sectionNames(), QStringList({"SegBut01", "Next"}));
    const PropertyStore& s = file.section(QStringLiteral("SegBut01"));
    EXPECT_EQ(s.read("Parent", QString()), "ButtonBox3");
    EXPECT_EQ(s.read("Caption", QString()), "1, \"one\"");
    EXPECT_EQ(s.read("Enabled", true), false);
    EXPECT_EQ(s.read("BackColor", 0u), 0x00FFFFFFu);
    EXPECT_EQ(s.read("ForeColor", 0u), 0x8000000Eu) << "a colour as a negative number";
    EXPECT_EQ(s.read("Value", 1), 0);
    EXPECT_EQ(s.read("Style", 5), 5) << "not a number: the default";
    EXPECT_EQ(s.read("Missing", 9), 9);
    // The third field, 1, sets bold.
    const QFont font = StoredValues::font(s.read("Font", QVariant()), QFont());
    EXPECT_EQ(font.family(), "Wingdings");
    EXPECT_EQ(font.pointSizeF(), 9.75);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(file.section(QStringLiteral("Next")).read("Caption", QStringLiteral("ButtonEx1")), "");

    // A key without "=", an empty key, an unclosed quote and an unclosed section header each fail.
    // The error starts with the line number, and the file is left with no sections even though an
    // earlier parse succeeded.
    const std::pair<const char*, const char*> bad[] = {
        {"[A]\nCaption\n", "line 2"},
        {"[A]\n=1\n", "line 2"},
        {"[A]\nCaption=\"open\n", "line 2"},
        {"[A\n", "line 1"},
    };
    for (const auto& [text, where] : bad) {
        EXPECT_FALSE(file.parse(QString::fromUtf8(text), &error)) << text;
        EXPECT_TRUE(error.startsWith(QLatin1String(where))) << error.toStdString();
        EXPECT_TRUE(file.sectionNames().isEmpty());
    }
    EXPECT_FALSE(file.load(QStringLiteral(":/no/such/layout.ini"), &error));
}

// A font string needs the family, a numeric size and a numeric bold flag. A string with fewer
// fields or a non-numeric field gives the fallback, which is written back as "Fallback,7,0". Extra
// trailing fields, as in the five-field case, survive the round trip.
TEST(StoredValues, FontsAndPictures)
{
    const QFont fallback(QStringLiteral("Fallback"), 7);
    const std::pair<const char*, const char*> fonts[] = {
        {"Arial,8.25,1", "Arial,8.25,1"},
        {"Tahoma,11.25,0", "Tahoma,11.25,0"},
        {"MS Sans Serif,8,0,0,1", "MS Sans Serif,8,0,0,1"},
        {"Arial", "Fallback,7,0"},
        {"Arial,big,1", "Fallback,7,0"},
        {"Arial,8,bold", "Fallback,7,0"},
    };
    for (const auto& [text, expected] : fonts)
        EXPECT_EQ(StoredValues::fontValue(StoredValues::font(QString::fromUtf8(text), fallback)),
                  QString::fromUtf8(expected))
            << text;
    EXPECT_EQ(StoredValues::font(QVariant(), fallback), fallback);

    // Pictures have three states. No value gives no picture, and an empty string gives a present
    // but null picture. A drawn picture with no file is written inline as a base64 PNG data URI
    // and reads back to the same pixels. A path that cannot be loaded gives a null picture rather
    // than an absent one.
    EXPECT_FALSE(StoredValues::picture(QVariant()).has_value());
    EXPECT_TRUE(StoredValues::picture(QString("")).has_value());
    EXPECT_TRUE(StoredValues::picture(QString(""))->isNull());
    EXPECT_FALSE(StoredValues::pictureValue(std::nullopt).isValid());
    const QPixmap drawn = skinPicture({3, 2}, kRed);
    const QVariant inlineValue = StoredValues::pictureValue(drawn);
    EXPECT_TRUE(inlineValue.toString().startsWith(QLatin1String("data:image/png;base64,")));
    EXPECT_EQ(StoredValues::picture(inlineValue)->toImage(), drawn.toImage());
    EXPECT_TRUE(StoredValues::picture(QString(":/no/such.png"))->isNull()) << "a missing picture reads as empty";
}

// The hotspot comes from HotspotX and HotspotY text entries saved in the PNG. A picture without
// them gives (-1, -1).
TEST(StoredValues, CursorHotspotFromThePicture)
{
    QImage hand(32, 32, QImage::Format_ARGB32);
    hand.fill(Qt::black);
    hand.setText(QStringLiteral("HotspotX"), QStringLiteral("9"));
    hand.setText(QStringLiteral("HotspotY"), QStringLiteral("1"));
    const QString path = TestSupport::tempDir() + QStringLiteral("/hand.png");
    ASSERT_TRUE(hand.save(path));
    EXPECT_EQ(StoredValues::hotspot(StoredValues::loadPicture(path)), QPoint(9, 1));
    EXPECT_EQ(StoredValues::hotspot(skinPicture({4, 4}, kRed)), QPoint(-1, -1));

    QWidget container;
    ButtonEx b(&container);
    b.setMouseIcon(StoredValues::loadPicture(path));
    // MousePointer 99 uses MouseIcon as the cursor, with the picture's hotspot. 11 gives the wait
    // cursor, and 0 clears WA_SetCursor so the widget no longer sets its own cursor.
    b.setMousePointer(99);
    EXPECT_EQ(b.cursor().hotSpot(), QPoint(9, 1));
    b.setMousePointer(11);
    EXPECT_EQ(b.cursor().shape(), Qt::WaitCursor);
    b.setMousePointer(0);
    EXPECT_FALSE(b.testAttribute(Qt::WA_SetCursor));
}
