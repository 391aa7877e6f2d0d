#pragma once

#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <memory>
#include <optional>

// The skin pictures of one button, one per drawing state, ready to draw.
//
// A picture is decoded when a drawing first shows it: its pixels of the
// see-through colour cleared, and the region of the others kept for the
// button's mask. Skins that are never shown (most buttons are never pressed)
// are never decoded. Decoded
// pictures are shared: every button that shows the same picture (the window
// loads each skin file once, so the 63 topic buttons share theirs) with the
// same see-through colour uses one copy, which lives while a button holds it.
//
// On a screen of more than one device pixel to a pixel a skin shows its
// double-size version where it has one (HighDensityPictures): the same
// picture drawn at twice the size, so that its edges stay sharp. The region
// is the picture's own, so the button's shape and size do not change.
class SkinRenderer {
public:
    using Picture = std::optional<QPixmap>;

    // A picture ready to draw.
    struct Decoded {
        QImage image;    // see-through pixels fully transparent; device pixel ratio 2
                         // for a double-size version
        QRegion region;  // the pixels (at ratio 1) that are not see-through
    };

    // The skins, numbered as the button's drawing states.
    enum Skin { Down = 0, Up = 1, Over = 2, Disabled = 3, Focus = 4 };
    static constexpr int SkinCount = 5;

    // The picture object of a skin: none (std::nullopt), an empty picture (a
    // null QPixmap) or a picture.
    const Picture& picture(Skin skin) const { return m_pictures[skin]; }
    void setPicture(Skin skin, const Picture& picture);

    // The colour whose pixels are see-through (its alpha is ignored). Setting
    // another one decodes the pictures again.
    void setSeeThrough(QRgb colour);

    // What a drawing of the state `skin` shows: that skin's picture when it
    // has a picture object, else Up's (so for any other number too); nullptr
    // when that one holds no image. `ratio` is the device pixel ratio of the
    // screen it is shown on.
    const Decoded* shown(int skin, qreal ratio = 1.0) const;

    // Decoded pictures alive in the program, each shared one counted once.
    static int decodedCount();

private:
    void forget(Skin skin);

    Picture m_pictures[SkinCount];
    mutable std::shared_ptr<const Decoded> m_decoded[SkinCount];
    mutable bool m_stale[SkinCount] = {};
    mutable bool m_highRatio[SkinCount] = {};  // m_decoded was decoded for a ratio above 1
    QRgb m_seeThrough = 0x0000FF;              // pure blue
};
