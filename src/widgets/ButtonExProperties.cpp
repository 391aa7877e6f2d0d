// ButtonEx: the property table, and the properties in the layout store.

#include "widgets/ButtonEx.h"

#include "widgets/PropertyStore.h"
#include "widgets/StoredValues.h"
#include "widgets/SystemColors.h"

#include <QMetaProperty>

namespace {

// What a property is, for its new-instance value and its form in the store.
enum class Kind { Plain, Picture, Font };

// One table row: the name ties it to the Qt property of the same name, and the kind decides how
// initProperties, readProperties and writeProperties convert the value.
struct PropertyRow {
    const char* name;
    Kind kind;
    QVariant absent;  // Plain only: also the new-instance value
};

// Stored as uint in the table so that the colour properties get unsigned QVariants; ForeColor and
// HighlightColor both start from the button-text colour.
constexpr quint32 ButtonFaceColour = SystemColors::system(SystemColors::ButtonFace);
constexpr quint32 ButtonTextColour = SystemColors::system(SystemColors::ButtonText);

// The properties in the order of the control's interface. A new instance gets
// the absent value, except that a picture gets an empty picture where a layout
// without the key gets none. Fonts are the container's font either way.
const PropertyRow kProperties[] = {
    {"Appearance", Kind::Plain, 2},
    {"BackColor", Kind::Plain, uint(ButtonFaceColour)},
    {"Caption", Kind::Plain, QStringLiteral("ButtonEx1")},
    {"CaptionOffsetX", Kind::Plain, 0},
    {"CaptionOffsetY", Kind::Plain, 0},
    {"Enabled", Kind::Plain, true},
    {"ForeColor", Kind::Plain, uint(ButtonTextColour)},
    {"Font", Kind::Font, {}},
    {"HighlightColor", Kind::Plain, uint(ButtonTextColour)},
    {"MouseIcon", Kind::Picture, {}},
    {"MousePointer", Kind::Plain, 0},
    {"RightToLeft", Kind::Plain, false},
    {"SkinDisabled", Kind::Picture, {}},
    {"SkinDown", Kind::Picture, {}},
    {"SkinFocus", Kind::Picture, {}},
    {"SkinOver", Kind::Picture, {}},
    {"SkinUp", Kind::Picture, {}},
    {"Style", Kind::Plain, 0},
    {"ToolTipText", Kind::Plain, QString()},
    {"TransparentColor", Kind::Plain, uint(0xFF0000)},
    {"Value", Kind::Plain, 1},
    {"WhatsThisHelpID", Kind::Plain, 0},
};

// The order the layout writes the keys in; TransparentColor comes twice.
const char* const kSaveOrder[] = {
    "Appearance",   "Enabled",      "BackColor",        "Caption",     "CaptionOffsetX",   "CaptionOffsetY",
    "ForeColor",    "Font",         "HighlightColor",   "RightToLeft", "TransparentColor", "MouseIcon",
    "MousePointer", "SkinDisabled", "SkinDown",         "SkinFocus",   "SkinOver",         "SkinUp",
    "Style",        "ToolTipText",  "TransparentColor", "Value",       "WhatsThisHelpID",
};

// Linear search by name; a name without a row reaches Q_UNREACHABLE, so every entry of kSaveOrder
// must also be in kProperties.
const PropertyRow& row(const char* name)
{
    for (const PropertyRow& r : kProperties) {
        if (qstrcmp(r.name, name) == 0)
            return r;
    }
    Q_UNREACHABLE();
}

// The names in the table must match the declared Q_PROPERTY names: an unknown name gives index -1
// and an invalid QMetaProperty, whose read and write do nothing useful.
QMetaProperty metaProperty(const char* name)
{
    const QMetaObject& mo = ButtonEx::staticMetaObject;
    return mo.property(mo.indexOfProperty(name));
}

// Looks up a Q_CLASSINFO entry by its Latin-1 key and returns an empty string when there is none.
QString classInfo(const QString& key)
{
    const QMetaObject& mo = ButtonEx::staticMetaObject;
    const int i = mo.indexOfClassInfo(key.toLatin1().constData());
    return i < 0 ? QString() : QString::fromLatin1(mo.classInfo(i).value());
}

}  // namespace

// Writes the properties through their setters in table order, so later setters run after earlier
// ones.
void ButtonEx::initProperties()
{
    for (const PropertyRow& r : kProperties) {
        QVariant value = r.absent;
        if (r.kind == Kind::Picture)
            value = QVariant::fromValue(Picture(QPixmap()));
        else if (r.kind == Kind::Font)
            value = containerFont();
        metaProperty(r.name).write(this, value);
    }
}

// The container font is read once and used both as the default stored form of Font and as the base
// that StoredValues::font builds on.
void ButtonEx::readProperties(const PropertyStore& store)
{
    const QFont font = containerFont();
    for (const PropertyRow& r : kProperties) {
        const QString key = QLatin1String(r.name);
        QVariant value;
        switch (r.kind) {
        case Kind::Plain: value = store.read(key, r.absent); break;
        // A missing picture key reads as a null QVariant, not as the empty picture a new instance
        // gets.
        case Kind::Picture: value = QVariant::fromValue(StoredValues::picture(store.read(key, QVariant()))); break;
        case Kind::Font: value = StoredValues::font(store.read(key, StoredValues::fontValue(font)), font); break;
        }
        metaProperty(r.name).write(this, value);
    }
}

// Every key is written with the same default its read uses. TransparentColor appears twice in
// kSaveOrder, so it is looked up and written twice.
void ButtonEx::writeProperties(PropertyStore& store) const
{
    const QString font = StoredValues::fontValue(containerFont());
    for (const char* name : kSaveOrder) {
        const PropertyRow& r = row(name);
        const QVariant value = metaProperty(name).read(this);
        const QString key = QLatin1String(name);
        switch (r.kind) {
        case Kind::Plain: store.write(key, value, r.absent); break;
        case Kind::Picture: store.write(key, StoredValues::pictureValue(value.value<Picture>()), QVariant()); break;
        case Kind::Font: store.write(key, StoredValues::fontValue(value.value<QFont>()), font); break;
        }
    }
}

// Returns the names in interface (table) order, not in save order.
QStringList ButtonEx::propertyNames()
{
    QStringList names;
    for (const PropertyRow& r : kProperties)
        names.append(QLatin1String(r.name));
    return names;
}

// For example, "Caption" looks up the class info "Property:Caption".
QString ButtonEx::propertyDescription(const QString& name)
{
    return classInfo(QLatin1String("Property:") + name);
}

QString ButtonEx::eventDescription(const QString& name)
{
    return classInfo(QLatin1String("Event:") + name);
}
