#include "widgets/SkinRenderer.h"

#include <QBitmap>
#include <QHash>
#include <utility>

namespace {

// Decoded pictures by picture (its cache key: one per loaded file) and
// see-through colour. Entries expire with the last button that holds them.
using Key = std::pair<qint64, QRgb>;
using Library = QHash<Key, std::weak_ptr<const SkinRenderer::Decoded>>;

Library& library()
{
    static Library decoded;
    return decoded;
}

std::shared_ptr<const SkinRenderer::Decoded> decodePicture(const QPixmap& picture, QRgb seeThrough)
{
    auto& lib = library();
    const Key key(picture.cacheKey(), seeThrough);
    if (auto shared = lib.value(key).lock())
        return shared;
    lib.removeIf([](Library::iterator entry) { return entry.value().expired(); });

    auto decoded = std::make_shared<SkinRenderer::Decoded>();
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == seeThrough)
                line[x] = 0;
        }
    }
    decoded->region = QRegion(QBitmap::fromImage(image.createAlphaMask()));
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

const SkinRenderer::Decoded* SkinRenderer::shown(int skin) const
{
    const bool own = skin >= 0 && skin < SkinCount && m_pictures[skin].has_value();
    const int index = own ? skin : Up;
    if (m_stale[index]) {
        m_stale[index] = false;
        m_decoded[index] = decodePicture(*m_pictures[index], m_seeThrough);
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
