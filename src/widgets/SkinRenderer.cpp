#include "widgets/SkinRenderer.h"

#include "assets/HighDensityPictures.h"

#include <QBitmap>
#include <QHash>
#include <utility>

namespace {

// Decoded pictures by picture (its cache key: one per loaded file),
// see-through colour and whether it is the double-size version. Entries
// expire with the last button that holds them.
struct Key {
    qint64 picture;
    QRgb seeThrough;
    bool doubleSize;
    bool operator==(const Key&) const = default;
};

size_t qHash(const Key& key, size_t seed = 0)
{
    return qHashMulti(seed, key.picture, key.seeThrough, key.doubleSize);
}

using Library = QHash<Key, std::weak_ptr<const SkinRenderer::Decoded>>;

Library& library()
{
    static Library decoded;
    return decoded;
}

// The picture with its see-through pixels cleared, every other pixel opaque.
QImage cleared(const QPixmap& picture, QRgb seeThrough)
{
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == seeThrough)
                line[x] = 0;
        }
    }
    return image;
}

QRegion regionOf(const QImage& image)
{
    return QRegion(QBitmap::fromImage(image.createAlphaMask()));
}

std::shared_ptr<const SkinRenderer::Decoded> decodePicture(const QPixmap& picture, QRgb seeThrough, qreal ratio)
{
    const QPixmap drawn = HighDensityPictures::forRatio(picture, ratio);
    const bool doubleSize = drawn.cacheKey() != picture.cacheKey();
    auto& lib = library();
    const Key key{picture.cacheKey(), seeThrough, doubleSize};
    if (auto shared = lib.value(key).lock())
        return shared;
    lib.removeIf([](Library::iterator entry) { return entry.value().expired(); });

    auto decoded = std::make_shared<SkinRenderer::Decoded>();
    QImage image = cleared(drawn, seeThrough);
    // The shape is the picture's own at every ratio: the button's mask, and
    // so where it takes the mouse, does not change with the screen.
    decoded->region = regionOf(doubleSize ? cleared(picture, seeThrough) : image);
    // Every pixel is either opaque or cleared, so this converts nothing but the tag.
    decoded->image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    lib.insert(key, decoded);
    return decoded;
}

}  // namespace

void SkinRenderer::setPicture(Skin skin, const Picture& picture)
{
    m_pictures[skin] = picture;
    forget(skin);
}

void SkinRenderer::setSeeThrough(QRgb colour)
{
    colour &= 0xFFFFFF;
    if (colour == m_seeThrough)
        return;
    m_seeThrough = colour;
    for (int skin = 0; skin < SkinCount; ++skin)
        forget(Skin(skin));
}

void SkinRenderer::forget(Skin skin)
{
    m_decoded[skin].reset();
    const Picture& picture = m_pictures[skin];
    m_stale[skin] = picture && !picture->isNull();
}

const SkinRenderer::Decoded* SkinRenderer::shown(int skin, qreal ratio) const
{
    const bool own = skin >= 0 && skin < SkinCount && m_pictures[skin].has_value();
    const int index = own ? skin : Up;
    const bool highRatio = ratio > 1.0;
    if (m_decoded[index] && m_highRatio[index] != highRatio)
        m_stale[index] = true;  // now shown on a screen of another density
    if (m_stale[index]) {
        m_stale[index] = false;
        m_highRatio[index] = highRatio;
        m_decoded[index] = decodePicture(*m_pictures[index], m_seeThrough, ratio);
    }
    return m_decoded[index].get();
}

int SkinRenderer::decodedCount()
{
    int alive = 0;
    for (const auto& entry : std::as_const(library()))
        alive += !entry.expired();
    return alive;
}
