/*
 * Checks and builds the window's picture containers and buttons from two layout files of named
 * sections. parsed() loads a file and caches built-in resource files under a mutex; readAhead()
 * only fills that cache. check() runs checkControls() over containers and then buttons, and
 * build() creates PictureBox containers and then ButtonEx buttons in the same order. That order
 * matters because a parent is found among controls that already exist. The `known` set in the
 * check mirrors this, so a control may only name the window or an earlier control as its parent.
 */
#include "app/WindowLayout.h"

#include "widgets/ButtonEx.h"
#include "widgets/LayoutFile.h"
#include "widgets/PictureBox.h"
#include "widgets/StoredValues.h"
#include "widgets/SystemColors.h"

#include <QMetaProperty>
#include <QMutex>
#include <QPixmap>
#include <QHash>
#include <QSet>
#include <memory>

namespace {

// Keys that place a control in the window rather than set a property of it.
const char* const kPlacementKeys[] = {"Parent", "Left", "Top", "Width", "Height", "ToolTip"};
// Only these four must parse as whole numbers; Parent and ToolTip are placement keys but take
// text.
const char* const kGeometryKeys[] = {"Left", "Top", "Width", "Height"};

bool isPlacementKey(const QString& key)
{
    for (const char* k : kPlacementKeys) {
        if (key == QLatin1String(k))
            return true;
    }
    return false;
}

// Apart from the window itself, a parent is searched among existing descendants. A container
// cannot be placed in a control created later, and a button cannot be placed in a later button.
QWidget* parentOf(QWidget* window, const PropertyStore& store)
{
    const QString name = store.read(QStringLiteral("Parent"), QString()).toString();
    if (name == window->objectName())
        return window;
    return window->findChild<QWidget*>(name);
}

// An absent Left or Top places the control at 0.
QPoint placeOf(const PropertyStore& store)
{
    return {store.read(QStringLiteral("Left"), 0).toInt(), store.read(QStringLiteral("Top"), 0).toInt()};
}

// A picture value is sound when it is empty (an empty picture) or loads.
bool pictureLoads(const QVariant& value)
{
    const StoredValues::Picture picture = StoredValues::picture(value);
    // An empty text passes even though no picture loads from it.
    return value.toString().isEmpty() || (picture && !picture->isNull());
}

// What is wrong with the value of a ButtonEx property, or an empty text.
QString propertyFault(const QString& key, const QVariant& value)
{
    const QMetaObject& meta = ButtonEx::staticMetaObject;
    // The key is looked up as a property name on ButtonEx's meta-object; an unknown name is a
    // fault.
    const int index = meta.indexOfProperty(key.toLatin1().constData());
    if (index < 0)
        return QStringLiteral("%1 is not a property of the button").arg(key);
    const QMetaType type = meta.property(index).metaType();
    const QString text = value.toString();
    if (type == QMetaType::fromType<StoredValues::Picture>())
        return pictureLoads(value) ? QString() : QStringLiteral("%1: no picture at \"%2\"").arg(key, text);
    if (type == QMetaType::fromType<QFont>()) {
        // A value that is no font description reads as the fallback.
        const QFont a = StoredValues::font(value, QFont(QStringLiteral("a")));
        // The font is read twice with different fallbacks. Equal results mean the value itself was
        // parsed; for an unparsable value the results differ, because each call returns its own
        // fallback.
        const bool isFont = a == StoredValues::font(value, QFont(QStringLiteral("b")));
        return isFont ? QString() : QStringLiteral("%1: \"%2\" is not a font").arg(key, text);
    }
    // Any text is a valid string, so string properties never fail.
    if (type == QMetaType::fromType<QString>())
        return QString();
    bool ok = false;
    // Only the ok flag matters here; the converted value is discarded.
    StoreText::fromText(text, type, &ok);
    return ok ? QString() : QStringLiteral("%1: \"%2\" is not a %3").arg(key, text, QLatin1String(type.name()));
}

// What is wrong with a key of a picture container, or an empty text.
QString containerFault(const QString& key, const QVariant& value)
{
    if (key == u"Picture")
        return pictureLoads(value) ? QString() : QStringLiteral("Picture: no picture at \"%1\"").arg(value.toString());
    if (key == u"BackColor") {
        bool ok = false;
        // BackColor must convert as quint32, the type buildContainers reads it as before
        // SystemColors::toColor.
        StoreText::fromText(value.toString(), QMetaType::fromType<quint32>(), &ok);
        return ok ? QString() : QStringLiteral("BackColor: \"%1\" is not a colour").arg(value.toString());
    }
    // A container takes only placement keys, Picture and BackColor.
    return QStringLiteral("%1 is not a key of a container").arg(key);
}

// Checks the controls of one file; `known` holds the names a parent may have,
// and gains each control's name.
void checkControls(const QString& path, const LayoutFile& file, bool buttons, QSet<QString>& known, QStringList& faults)
{
    // Each fault line carries the file path and the section name.
    const auto fault = [&](const QString& name, const QString& message) {
        faults << QStringLiteral("%1: [%2] %3").arg(path, name, message);
    };
    if (file.sectionNames().isEmpty())
        faults << QStringLiteral("%1: no controls").arg(path);
    for (const QString& name : file.sectionNames()) {
        // An empty section name holds the entries that come before any header. They are reported
        // once, and that section is skipped.
        if (name.isEmpty()) {
            faults << QStringLiteral("%1: entries before the first [control]").arg(path);
            continue;
        }
        const MemoryPropertyStore& store = *file.find(name);
        // A duplicate is reported but still checked in full.
        if (known.contains(name))
            fault(name, QStringLiteral("is named twice"));
        const QString parent = store.value(QStringLiteral("Parent")).toString();
        // `known` holds the window's name plus every control checked so far, containers before
        // buttons, which matches the order build() creates them in.
        if (!known.contains(parent))
            fault(name, QStringLiteral("its parent \"%1\" is not the window or a control before it").arg(parent));
        for (const char* key : kGeometryKeys) {
            bool ok = false;
            // An absent key also fails the parse, so all four are required, for buttons too,
            // although buildButtons uses only Left and Top.
            store.value(QLatin1String(key)).toString().toInt(&ok);
            if (!ok)
                fault(name, QStringLiteral("%1 must be a whole number").arg(QLatin1String(key)));
        }
        for (const QString& key : store.keys()) {
            if (isPlacementKey(key))
                continue;
            // The `buttons` flag picks the check: ButtonEx properties for buttons, container keys
            // for containers.
            const QString message =
                buttons ? propertyFault(key, store.value(key)) : containerFault(key, store.value(key));
            if (!message.isEmpty())
                fault(name, message);
        }
        // The name is added only after the control's own checks, so a control cannot name itself
        // as its parent.
        known << name;
    }
}

// A layout file, parsed. The built-in files (resources) never change and are
// parsed once, for start-up's check and for building the window, perhaps on
// another thread ahead of both (a caller meanwhile waits for it); any other file
// is read anew.
std::shared_ptr<const LayoutFile> parsed(const QString& path, QString* error = nullptr)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const LayoutFile>> builtIn;
    const bool isBuiltIn = path.startsWith(QLatin1String(":/"));
    // QMutexLocker on a null mutex locks nothing, so only built-in files are serialised. The lock
    // is held through the load, so a second thread asking for a file being read waits and then
    // finds it in the cache.
    QMutexLocker lock(isBuiltIn ? &mutex : nullptr);
    if (isBuiltIn) {
        if (auto found = builtIn.value(path))
            return found;
    }
    auto file = std::make_shared<LayoutFile>();
    // A failed load is not cached, so a broken built-in file is read again on each call and
    // reports its error each time.
    if (!file->load(path, error))
        return {};
    if (isBuiltIn)
        builtIn.insert(path, file);
    return file;
}

void buildContainers(QWidget* window, const QString& path)
{
    const std::shared_ptr<const LayoutFile> parsedFile = parsed(path);
    // An unreadable file builds nothing; check() is the place that reports it.
    if (!parsedFile)
        return;
    const LayoutFile& file = *parsedFile;
    for (const QString& name : file.sectionNames()) {
        const PropertyStore& store = *file.find(name);
        QWidget* parent = parentOf(window, store);
        if (!parent)
            continue;
        // The box belongs to its parent through Qt's parent-child ownership.
        auto* box = new PictureBox(parent);
        box->setObjectName(name);
        box->setGeometry(QRect(placeOf(store), QSize(store.read(QStringLiteral("Width"), 0).toInt(),
                                                     store.read(QStringLiteral("Height"), 0).toInt())));
        const QString picture = store.read(QStringLiteral("Picture"), QString()).toString();
        if (!picture.isEmpty())
            box->setPicture(StoredValues::loadPicture(picture));
        // Presence is tested first, so a container without BackColor keeps PictureBox's own
        // background instead of the colour for 0.
        if (store.read(QStringLiteral("BackColor"), QVariant()).isValid())
            box->setBackColor(SystemColors::toColor(store.read(QStringLiteral("BackColor"), quint32(0)).toUInt()));
    }
}

void buildButtons(QWidget* window, const QString& path)
{
    const std::shared_ptr<const LayoutFile> parsedFile = parsed(path);
    if (!parsedFile)
        return;
    const LayoutFile& file = *parsedFile;
    for (const QString& name : file.sectionNames()) {
        const PropertyStore& store = *file.find(name);
        QWidget* parent = parentOf(window, store);
        if (!parent)
            continue;
        // The ButtonEx constructor reads the button's own properties from the store. Here it is
        // only named, moved and given its tooltip; the size comes from the button.
        auto* button = new ButtonEx(store, parent);
        button->setObjectName(name);
        button->move(placeOf(store));
        button->setToolTip(store.read(QStringLiteral("ToolTip"), QString()).toString());
        // Where two controls overlap, the one created earlier lies on top: a
        // panel's background button goes beneath the buttons placed on it.
        button->lower();
    }
}

}  // namespace

void WindowLayout::readAhead(const Sources& sources)
{
    // The results are discarded; for built-in files the effect is the filled cache, and other
    // paths are read and thrown away.
    parsed(sources.containers);
    parsed(sources.buttons);
}

QStringList WindowLayout::check(const Sources& sources)
{
    QStringList faults;
    QString error;
    const std::shared_ptr<const LayoutFile> containers = parsed(sources.containers, &error);
    if (!containers)
        faults << error;
    // The same error string is reused; each failed load adds its own line before the next call.
    const std::shared_ptr<const LayoutFile> buttons = parsed(sources.buttons, &error);
    if (!buttons)
        faults << error;
    // Checking stops here because the controls cannot be checked without both parsed files.
    if (!faults.isEmpty())
        return faults;
    // The set is seeded with the window's objectName, the one parent that no file declares.
    QSet<QString> known{sources.window};
    checkControls(sources.containers, *containers, false, known, faults);
    checkControls(sources.buttons, *buttons, true, known, faults);
    return faults;
}

void WindowLayout::build(QWidget* window, const Sources& sources)
{
    // Containers go first so that buttons can name them as parents.
    buildContainers(window, sources.containers);
    buildButtons(window, sources.buttons);
}
