#include "ButtonFixture.h"
#include "widgets/SkinRenderer.h"
#include "widgets/StoredValues.h"

// Buttons showing one picture share one decoded copy, per see-through colour,
// for as long as one of them holds it.
TEST(SkinRenderer, DecodedPicturesAreShared)
{
    const int before = SkinRenderer::decodedCount();
    const QPixmap skin = skinPicture({20, 10}, kRed, QRect(0, 0, 5, 10), kBlue);
    auto first = std::make_unique<SkinRenderer>();
    auto second = std::make_unique<SkinRenderer>();
    first->setPicture(SkinRenderer::Up, skin);
    second->setPicture(SkinRenderer::Up, skin);
    second->setPicture(SkinRenderer::Over, QPixmap(skin));  // a copy of the same picture
    ASSERT_NE(first->shown(SkinRenderer::Up), nullptr);
    EXPECT_EQ(first->shown(SkinRenderer::Up), second->shown(SkinRenderer::Up));
    EXPECT_EQ(second->shown(SkinRenderer::Over), second->shown(SkinRenderer::Up));
    EXPECT_EQ(SkinRenderer::decodedCount(), before + 1);

    const SkinRenderer::Decoded& decoded = *first->shown(SkinRenderer::Up);
    EXPECT_EQ(qAlpha(decoded.image.pixel(2, 5)), 0) << "see-through";
    EXPECT_EQ(decoded.image.pixel(10, 5), rgbOf(kRed));
    EXPECT_EQ(decoded.region, QRegion(5, 0, 15, 10));

    // Another see-through colour is another decoding.
    second->setSeeThrough(rgbOf(kRed));
    EXPECT_NE(second->shown(SkinRenderer::Up), first->shown(SkinRenderer::Up));
    EXPECT_EQ(second->shown(SkinRenderer::Up)->region, QRegion(0, 0, 5, 10));
    EXPECT_EQ(SkinRenderer::decodedCount(), before + 2);

    first.reset();
    EXPECT_EQ(SkinRenderer::decodedCount(), before + 1);
    second.reset();
    EXPECT_EQ(SkinRenderer::decodedCount(), before);
}

TEST(SkinRenderer, ShownSkinFallsBackToUp)
{
    SkinRenderer skins;
    EXPECT_EQ(skins.shown(SkinRenderer::Up), nullptr) << "no picture object";
    skins.setPicture(SkinRenderer::Up, skinPicture({4, 4}, kRed));
    skins.setPicture(SkinRenderer::Down, QPixmap());
    skins.setPicture(SkinRenderer::Over, skinPicture({4, 4}, kGreen));
    const auto* up = skins.shown(SkinRenderer::Up);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(skins.shown(SkinRenderer::Over)->image.pixel(0, 0), rgbOf(kGreen));
    EXPECT_EQ(skins.shown(SkinRenderer::Down), nullptr) << "an empty picture object shows nothing";
    EXPECT_EQ(skins.shown(SkinRenderer::Focus), up) << "no object: SkinUp";
    EXPECT_EQ(skins.shown(7), up) << "any other state: SkinUp";
    EXPECT_EQ(skins.shown(-1), up);
}

// On a denser screen a built-in skin shows its double-size version, in the
// shape of its own picture; back on a screen of ratio 1, the picture itself.
// A picture without such a version shows itself at every ratio.
TEST(SkinRenderer, DoubleSizeVersionAboveRatioOne)
{
    SkinRenderer skins;
    const QPixmap live = StoredValues::loadPicture(QStringLiteral(":/skins/VimoraLive1_up.png"));
    ASSERT_EQ(live.size(), QSize(25, 40));
    skins.setPicture(SkinRenderer::Up, live);
    const QRegion shape = skins.shown(SkinRenderer::Up, 1.0)->region;
    EXPECT_EQ(skins.shown(SkinRenderer::Up, 1.0)->image.size(), QSize(25, 40));

    const SkinRenderer::Decoded* dense = skins.shown(SkinRenderer::Up, 2.0);
    EXPECT_EQ(dense->image.size(), QSize(50, 80));
    EXPECT_EQ(dense->image.devicePixelRatio(), 2.0);
    EXPECT_EQ(dense->region, shape);
    EXPECT_EQ(skins.shown(SkinRenderer::Up, 1.0)->image.size(), QSize(25, 40));

    skins.setPicture(SkinRenderer::Up, skinPicture({20, 10}, kRed));
    EXPECT_EQ(skins.shown(SkinRenderer::Up, 2.0)->image.size(), QSize(20, 10));
    EXPECT_EQ(skins.shown(SkinRenderer::Up, 2.0)->image.devicePixelRatio(), 1.0);
}
