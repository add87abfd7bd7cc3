// The icon as Qt draws it for the window, and as plandrix-icon writes it for
// the desktop's icon theme.

#include "app/iconimage.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "decor/icon.h"

using namespace plandrix;
using namespace plandrix::app;

namespace {

// The first pixel where image is not the core's icon with each pixel made a
// factor × factor block, or an empty text.
QString FirstDifference(const QImage& image, int factor) {
  const IconImage& icon = WindowIcon();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      Rgb c = icon[static_cast<std::size_t>((y / factor) * kIconSize + x / factor)];
      QRgb want = qRgb(c.r, c.g, c.b);
      if (image.pixel(x, y) != want) {
        return QStringLiteral("at %1,%2: #%3, want #%4")
            .arg(x)
            .arg(y)
            .arg(image.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
            .arg(want & 0xFFFFFF, 6, 16, QLatin1Char('0'));
      }
    }
  }
  return {};
}

// The tool's exit status, or -1 when it did not end by itself.
int RunTool(const QStringList& arguments, const QString& folder = {}) {
  QProcess tool;
  tool.setWorkingDirectory(folder);
  tool.start(QStringLiteral(PLANDRIX_ICON_TOOL), arguments);
  if (!tool.waitForFinished(30000)) return -1;
  return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

}  // namespace

class IconImageTest : public QObject {
  Q_OBJECT

 private slots:
  void eachPixelBecomesAWholeBlock_data() {
    QTest::addColumn<int>("side");
    for (int side : {32, 64, 128, 256}) QTest::newRow(qPrintable(QString::number(side))) << side;
  }
  void eachPixelBecomesAWholeBlock() {
    QFETCH(int, side);
    QImage image = IconAt(side);
    QCOMPARE(image.size(), QSize(side, side));
    QString difference = FirstDifference(image, side / kIconSize);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  // What the tool writes reads back as the same pixels, compressed.
  void theToolWritesACompressedPng_data() { eachPixelBecomesAWholeBlock_data(); }
  void theToolWritesACompressedPng() {
    QFETCH(int, side);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString file = dir.filePath(QStringLiteral("icon.png"));
    QCOMPARE(RunTool({QString::number(side), file}), 0);
    QImage written(file, "PNG");
    QCOMPARE(written.size(), QSize(side, side));
    QString difference = FirstDifference(written, side / kIconSize);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Three bytes a pixel uncompressed: 197 KB at 256 px.
    qint64 raw = qint64{side} * side * 3;
    QVERIFY2(
        QFileInfo(file).size() < raw / 10,
        qPrintable(QStringLiteral("%1 bytes for %2 raw").arg(QFileInfo(file).size()).arg(raw)));
  }

  void theToolRefusesOtherSides_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("zero") << QStringList{"0", "x.png"};
    QTest::newRow("negative") << QStringList{"-32", "x.png"};
    QTest::newRow("not a multiple of 32") << QStringList{"48", "x.png"};
    QTest::newRow("too large") << QStringList{"4096", "x.png"};
    QTest::newRow("not a number") << QStringList{"32px", "x.png"};
    QTest::newRow("no file") << QStringList{"32"};
  }
  void theToolRefusesOtherSides() {
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(RunTool(arguments, dir.path()), 2);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("x.png"))));
  }

  void theToolSaysWhenItCannotWrite() {
    QCOMPARE(RunTool({QStringLiteral("32"), QStringLiteral("/nonexistent/folder/icon.png")}), 1);
  }
};

QTEST_GUILESS_MAIN(IconImageTest)
#include "iconimage_test.moc"
