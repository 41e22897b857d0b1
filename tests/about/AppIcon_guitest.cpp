/*
 * Checks the icon's picture pixel by pixel: its size, that each visible pixel is fully opaque and
 * drawn from a fixed set of sixteen colours, and a few sample points that pin where the parts of
 * the drawing lie.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include "toolkit/AppIcon.h"

namespace quandor {
namespace {

TEST(AppIcon, IsAStopwatchIn16Colours) {
  const QImage image = AppIconPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(image.size(), QSize(32, 32));
  QSet<QRgb> standard;
  // Keeps the eight mixes without 255 and the eight without 128. Black is in both groups, so they
  // make 15 colours, and the light grey added below is the sixteenth.
  for (int r : {0, 128, 255})
    for (int g : {0, 128, 255})
      for (int b : {0, 128, 255})
        if ((r != 255 && g != 255 && b != 255) || (r != 128 && g != 128 && b != 128))
          standard.insert(qRgb(r, g, b));
  standard.insert(qRgb(192, 192, 192));
  ASSERT_EQ(standard.size(), 16);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const QRgb pixel = image.pixel(x, y);
      // A fully transparent pixel shows no colour, so its colour bits do not matter.
      if (qAlpha(pixel) == 0) continue;
      EXPECT_EQ(qAlpha(pixel), 255) << x << "," << y;
      EXPECT_TRUE(standard.contains(pixel | 0xFF000000u)) << x << "," << y;
    }
  }
  const QRgb black = qRgb(0, 0, 0), grey = qRgb(192, 192, 192), red = qRgb(255, 0, 0);
  EXPECT_EQ(image.pixel(16, 18), black);  // the hands' centre
  EXPECT_EQ(image.pixel(16, 13), black);  // towards twelve
  EXPECT_EQ(image.pixel(21, 18), black);  // towards three
  EXPECT_EQ(image.pixel(12, 22), grey);   // the face
  EXPECT_EQ(image.pixel(20, 14), grey);
  EXPECT_EQ(image.pixel(5, 18), red);  // the rim, left and right
  EXPECT_EQ(image.pixel(27, 18), red);
  EXPECT_EQ(image.pixel(16, 4), qRgb(128, 128, 128));  // the knob's stem
  EXPECT_EQ(qAlpha(image.pixel(0, 31)), 0);            // transparent corner
  EXPECT_FALSE(AppIcon().isNull());
}

}  // namespace
}  // namespace quandor
