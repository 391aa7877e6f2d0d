#pragma once

#include <QCursor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <optional>

// Pictures and fonts in a layout store, as text.
//
// A picture property holds either no picture object at all (std::nullopt), an
// empty picture (a null QPixmap), or a picture. In the store: no picture is no
// entry, an empty picture is the empty text, a picture is the path it was
// loaded from (normally a compiled-in resource, ":/skins/exit_up.png"), or, for
// a picture that came from nowhere else, its PNG image inline as
// "data:image/png;base64,...".
//
// A font is "Family,Size,Bold[,Italic[,Underline[,Strikeout]]]", the size in
// points and each flag 0 or 1: "Arial,8.25,1" is Arial 8.25 pt bold.
namespace StoredValues {

using Picture = std::optional<QPixmap>;

QVariant pictureValue(const Picture& picture);
// An unreadable path or image gives an empty picture (with a warning).
Picture picture(const QVariant& value);

// Loads the picture at `path` (a file or a resource). Every load of one path
// hands out the same shared picture, and that picture saves as its path.
QPixmap loadPicture(const QString& path);

// A cursor picture's hotspot, from the PNG text entries "HotspotX" and
// "HotspotY" of the file it was loaded from; (-1, -1) (the centre) without them.
QPoint hotspot(const QPixmap& picture);
// A cursor made of the picture, with its hotspot.
QCursor cursor(const QPixmap& picture);

QString fontValue(const QFont& font);
// `fallback` when the value is absent or not a font description.
QFont font(const QVariant& value, const QFont& fallback);

}  // namespace StoredValues
