// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>

#include "qtui/toolkit/AppIcon.h"

namespace quandor::qtui {
namespace {

TEST(AppIcon, IsAStopwatchIn16Colours) {
  const QImage image = AppIconPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(image.size(), QSize(32, 32));
  QSet<QRgb> standard;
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
  EXPECT_EQ(image.pixel(26, 18), red);
  EXPECT_EQ(image.pixel(16, 4), qRgb(128, 128, 128));  // the knob's stem
  EXPECT_EQ(qAlpha(image.pixel(0, 31)), 0);            // transparent corner
  EXPECT_FALSE(AppIcon().isNull());
}

// The Windows program's icon is derived from the same picture: Qt's own ICO reader must find
// the 16, 32 and 48 pixel images, the 32 one in 16 colours and equal to the window icon.
TEST(AppIcon, WindowsIconHoldsThePictureAt32AndTwoMoreSizes) {
  QImageReader reader(QStringLiteral(QUANDOR_ASSETS_DIR "/icon/quandor.ico"));
  ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
  const QImage window = AppIconPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  QList<int> sizes;
  do {
    QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    ASSERT_EQ(image.width(), image.height());
    sizes.append(image.width());
    if (image.width() == 32) {
      EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32), window);
    }
  } while (reader.jumpToNextImage());
  EXPECT_EQ(sizes, QList<int>({16, 32, 48}));

  // The directory's entry for 32 pixels (the second) gives 16 colours at 4 bits a pixel.
  QFile file(reader.fileName());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  ASSERT_GE(bytes.size(), 6 + 3 * 16);
  const char* entry = bytes.constData() + 6 + 16;
  EXPECT_EQ(static_cast<unsigned char>(entry[0]), 32u);
  EXPECT_EQ(static_cast<unsigned char>(entry[2]), 16u);  // colours in the palette
  EXPECT_EQ(static_cast<unsigned char>(entry[6]), 4u);   // bits a pixel
}

TEST(AppIcon, DesktopIconAt32IsThePicture) {
  const QImage png(QStringLiteral(QUANDOR_ASSETS_DIR "/icon/hicolor/32x32/apps/quandor.png"));
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.convertToFormat(QImage::Format_ARGB32),
            AppIconPixmap().toImage().convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
}  // namespace quandor::qtui
