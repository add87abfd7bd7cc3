#include "app/export.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <tuple>
#include <utility>

#include "app/curvepainting.h"
#include "app/fixture.h"
#include "app/picture.h"
#include "app/stepsdialog.h"
#include "steps/format.h"

using namespace plandrix;
using namespace plandrix::app;

namespace {

// A pixel of the curve's green, and of the axes' olive.
bool Green(QRgb c) { return qGreen(c) > 200 && qRed(c) < 80 && qBlue(c) < 80; }
bool Olive(QRgb c) { return qRed(c) > 150 && qGreen(c) > 150 && qBlue(c) < 80; }

int CountOf(const QImage& image, QRect area, bool (*is)(QRgb)) {
  int n = 0;
  area &= image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += is(image.pixel(x, y));
  }
  return n;
}

// Runs one of poppler's tools; its standard output, or a failure.
QString Poppler(const QString& tool, const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) return QStringLiteral("FAILED: %1 is missing (poppler-utils)").arg(tool);
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    return QStringLiteral("FAILED: %1: %2").arg(tool, QString(process.readAllStandardError()));
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The green paths of an SVG (the curve's runs), and its texts; false when
// it does not parse.
struct SvgContent {
  bool parsed = false;
  QString error;
  int green_paths = 0;
  QStringList texts;
  QString description;  // <desc>: the graph in words
};
SvgContent ReadSvg(const QString& path) {
  QFile file(path);
  SvgContent svg;
  if (!file.open(QIODevice::ReadOnly)) return svg;
  QXmlStreamReader xml(&file);
  QStringList strokes;  // of the groups the reader is in
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      const QString stroke = xml.attributes().value("stroke").toString();
      if (xml.name() == QLatin1String("g")) {
        strokes << stroke;
      } else if (xml.name() == QLatin1String("path")) {
        svg.green_paths += (stroke.isEmpty() && !strokes.isEmpty() ? strokes.last() : stroke) ==
                           QLatin1String("#00ff00");
      } else if (xml.name() == QLatin1String("text")) {
        svg.texts << xml.readElementText();
      } else if (xml.name() == QLatin1String("desc")) {
        svg.description = xml.readElementText();
      }
    } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) {
      strokes.removeLast();
    }
  }
  svg.parsed = !xml.hasError();
  svg.error = xml.errorString();
  return svg;
}

// A disk with room for so many more bytes: a write past them is cut short,
// and the next is refused as a full disk refuses it.
class FullDisk : public QSaveFile {
 public:
  FullDisk(const QString& path, qint64 room) : QSaveFile(path), room_(room) {}

 protected:
  qint64 writeData(const char* data, qint64 size) override {
    if (room_ == 0) {
      setErrorString(qt_error_string(ENOSPC));
      return -1;
    }
    const qint64 taken = std::min(size, room_);
    room_ -= taken;
    return QSaveFile::writeData(data, taken);
  }

 private:
  qint64 room_;
};

}  // namespace

// What leaves the window: the sheet and the graph as PNG, SVG and PDF files
// drawn by the window's own painting, the print preview, and the copies.
class ExportTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> w_;
  QTemporaryDir dir_;
  QTemporaryDir settings_;

  QString File(const QString& name) const { return dir_.filePath(name); }
  // (x - 3)^n on the quadratic panel, plotted.
  void PlotPower(const char* n) {
    w_->Action("mnuFunc_1")->trigger();
    w_->TypeAll({{"Text8", "1"},
                 {"Text9", "1"},
                 {"Text10", "-3"},
                 {"Text13", n},
                 {"Text11", "0"},
                 {"Text12", "0"}});
    w_->Click("Command4");
  }
  void Write(PictureKind kind, const QString& name, double scale = 2) {
    Picture picture(w_->model, kind, scale);
    const std::optional<QString> error = WritePicture(picture, File(name), *FormatOf(name));
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
  }
  void init() {
    w_ = std::make_unique<WindowFixture>();
    QVERIFY(QTest::qWaitForWindowExposed(&w_->window));
    PlotPower("3");
  }
  void cleanup() { w_.reset(); }

  void formatsAreKnownByTheirExtension_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");  // -1 for none
    QTest::newRow("png") << "sheet.png" << int(FileFormat::Png);
    QTest::newRow("upper case") << "/tmp/SHEET.PNG" << int(FileFormat::Png);
    QTest::newRow("svg") << "graph.svg" << int(FileFormat::Svg);
    QTest::newRow("pdf") << "a.b.pdf" << int(FileFormat::Pdf);
    QTest::newRow("jpeg") << "sheet.jpg" << -1;
    QTest::newRow("none") << "sheet" << -1;
    QTest::newRow("a folder's dot") << "pictures.png/sheet" << -1;
  }
  void formatsAreKnownByTheirExtension() {
    QFETCH(QString, name);
    QFETCH(int, format);
    const std::optional<FileFormat> got = FormatOf(name);
    QCOMPARE(got ? int(*got) : -1, format);
  }

  // Drawn at twice the design sheet, the curve lands where the mapping puts
  // it on a sheet of that size, whatever the window's own size.
  void theSheetsPngHasItsScaleAndTheCurveWhereTheMappingPutsIt() {
    QVERIFY(w_->SizeSheet(800, 562));
    Write(PictureKind::Sheet, "sheet.png");
    const QImage image(File("sheet.png"));
    QCOMPARE(image.size(), QSize(2 * kSheetWidth, 2 * kSheetHeight));
    const Canvas& canvas = w_->model.canvas();
    for (float x : {1.5f, 4.0f, 4.5f}) {
      const float y = (x - 3) * (x - 3) * (x - 3);
      const PixelPoint at = canvas.ToPixel({x, y}, image.width(), image.height());
      const QPoint pixel(int(at.column), int(at.row));
      QVERIFY2(CountOf(image, QRect(pixel - QPoint(1, 1), QSize(3, 3)), Green) > 0,
               qPrintable(QStringLiteral("no green at (%1, %2), pixel %3, %4")
                              .arg(x)
                              .arg(y)
                              .arg(pixel.x())
                              .arg(pixel.y())));
    }
    // The root's mark goes with the curve: a white dot at (3, 0).
    const PixelPoint root = canvas.ToPixel({3, 0}, image.width(), image.height());
    QCOMPARE(image.pixel(int(root.column), int(root.row)), qRgb(0xFF, 0xFF, 0xFF));
    // Away from the curve the sheet is black.
    const PixelPoint away = canvas.ToPixel({-4, 3}, image.width(), image.height());
    QCOMPARE(image.pixel(int(away.column), int(away.row)), qRgb(0, 0, 0));
    // Compressed: far smaller than its pixels.
    QVERIFY2(QFileInfo(File("sheet.png")).size() < image.width() * image.height() / 4,
             qPrintable(QString::number(QFileInfo(File("sheet.png")).size())));
  }

  void theGraphsPngHoldsItsCaptionAxesAndCurve() {
    Picture picture(w_->model, PictureKind::Graph, 1);
    QVERIFY(picture.caption());
    QCOMPARE(QString::fromStdString(picture.caption()->english), "f(x) = (x − 3)^3");
    Write(PictureKind::Graph, "graph.png", 1);
    const QImage image(File("graph.png"));
    QCOMPARE(image.size(), picture.size());
    // Taller than wide, as the graph's axes are, with the caption in the
    // sheet's green in a band above them.
    QVERIFY(image.height() > image.width());
    const QRect band(0, 0, image.width(), image.height() / 10);
    QVERIFY(CountOf(image, band, Green) > 20);
    QCOMPARE(CountOf(image, band, Olive), 0);
    const QRect below(0, band.bottom() + 1, image.width(), image.height());
    QVERIFY(CountOf(image, below, Olive) > image.height());
    QVERIFY(CountOf(image, below, Green) > 100);
  }

  // The graph leaves the window as the window shows it: below the y axis's
  // lowest tick label the panels cover it, so the picture ends there too.
  void theGraphEndsAtItsLowestTickLabel() {
    const QImage image = Picture(w_->model, PictureKind::Graph, 1).Image();
    // The y axis: the column with the most olive.
    int axis = 0, most = 0;
    for (int x = 0; x < image.width(); ++x) {
      const int olive = CountOf(image, QRect(x, 0, 1, image.height()), Olive);
      if (olive > most) std::tie(axis, most) = std::pair(x, olive);
    }
    int line_end = 0, label_end = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (!Olive(image.pixel(x, y))) continue;
        (std::abs(x - axis) <= 2 ? line_end : label_end) = y;
      }
    }
    const int unit = image.width() / 16;
    QVERIFY2(line_end - label_end < unit / 2,
             qPrintable(QStringLiteral("the axis runs on to %1, its last label ends at %2")
                            .arg(line_end)
                            .arg(label_end)));
  }

  // The caption names the curve drawn, even when a box has been edited since
  // the press; after a family is chosen anew nothing is drawn or captioned.
  void theGraphsCaptionIsThePlottedCurves() {
    w_->TypeAll({{"Text13", "2"}});
    QCOMPARE(QString::fromStdString(Picture(w_->model, PictureKind::Graph, 1).caption()->english),
             "f(x) = (x − 3)^3");
    w_->Action("mnuFunc_1")->trigger();
    QVERIFY(!Picture(w_->model, PictureKind::Graph, 1).caption());
  }

  // A function wider than the graph keeps each language's caption whole on
  // one line, in a smaller font: a wrapped line does not fit its place and
  // would not be drawn at all. Each line writes 0.75 once.
  void aLongCaptionStaysWholeOnItsLine() {
    w_->Action("mnuFunc_5")->trigger();
    w_->TypeAll({{"Text14", "-1.5"},
                 {"Text15", "2.5"},
                 {"Text16", "-0.75"},
                 {"Text19", "-2"},
                 {"Text17", "0.25"},
                 {"Text18", "-1.5"}});
    w_->Click("Command4");
    Write(PictureKind::Graph, "long.svg", 1);
    const SvgContent svg = ReadSvg(File("long.svg"));
    QVERIFY2(svg.parsed, qPrintable(svg.error));
    QCOMPARE(svg.texts.join(" | ").count(QStringLiteral("0.75")), 2);
  }

  // A curve with a gap: (x - 3)^-20 passes the float range on each side of
  // x = 3, which ends a run there.
  void theSvgHoldsOnePathPerRunAndTheTextsAsText() {
    PlotPower("-20");
    const std::size_t runs = w_->model.canvas().run_count();
    QCOMPARE(runs, std::size_t(2));
    Write(PictureKind::Graph, "graph.svg");
    SvgContent svg = ReadSvg(File("graph.svg"));
    QVERIFY2(svg.parsed, qPrintable(svg.error));
    QCOMPARE(svg.green_paths, int(runs));
    QVERIFY2(svg.texts.contains("f(x) = (x − 3)^(-20)"), qPrintable(svg.texts.join(" | ")));
    // Its texts are outlines; the description says what it shows, as the
    // window tells a screen reader.
    QVERIFY2(svg.description.contains(QStringLiteral("f(x) = (x − 3)^(-20)")) &&
                 svg.description.contains(QStringLiteral("Vertical asymptotes: x = 3")),
             qPrintable(svg.description));
    QVERIFY(svg.texts.join("").contains(QStringLiteral("د")));

    Write(PictureKind::Sheet, "sheet.svg");
    svg = ReadSvg(File("sheet.svg"));
    QVERIFY2(svg.parsed, qPrintable(svg.error));
    QCOMPARE(svg.green_paths, int(runs));
    // Drawn a word at a time, each in its place.
    QVERIFY2(svg.texts.join("").contains(QStringLiteral("رسم الدالة")),
             qPrintable(svg.texts.join(" | ")));
  }

  // Every viewer shows the SVG as the window draws it: each text is the
  // outlines of its shaped glyphs, with the text itself unseen beside them
  // (a viewer that lays Arabic out again put the caption's parts in
  // another order). Drawn from the file, it is the PNG's picture.
  void theSvgShowsItsTextsAsTheirGlyphsOutlines_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("graph") << int(PictureKind::Graph);
    QTest::newRow("sheet") << int(PictureKind::Sheet);
  }
  void theSvgShowsItsTextsAsTheirGlyphsOutlines() {
    QFETCH(int, kind);
    Write(PictureKind(kind), "shown.svg", 1);
    Write(PictureKind(kind), "shown.png", 1);
    QFile file(File("shown.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int texts = 0;
    while (!xml.atEnd()) {
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text")) {
        ++texts;
        QCOMPARE(xml.attributes().value("fill-opacity").toString(), QStringLiteral("0"));
      }
    }
    QVERIFY(!xml.hasError());
    QVERIFY(texts > 0);

    const QImage png(File("shown.png"));
    QSvgRenderer renderer(File("shown.svg"));
    QVERIFY(renderer.isValid());
    QImage drawn(png.size(), QImage::Format_RGB32);
    drawn.fill(Qt::black);
    {
      QPainter painter(&drawn);
      renderer.render(&painter);
    }
    // The caption's and the labels' letters stand where the PNG has them,
    // their edges' antialiasing apart.
    int differ = 0;
    for (int y = 0; y < png.height(); ++y) {
      for (int x = 0; x < png.width(); ++x) {
        const QRgb a = png.pixel(x, y), b = drawn.pixel(x, y);
        differ += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                            std::abs(qBlue(a) - qBlue(b))}) > 96;
      }
    }
    QVERIFY2(
        differ < png.width() * png.height() / 50,
        qPrintable(QString("%1 of %2 pixels differ").arg(differ).arg(png.width() * png.height())));
    // Without the glyphs' outlines the caption's green would be missing.
    const QRect caption(0, 0, png.width(), png.height() / 10);
    if (PictureKind(kind) == PictureKind::Graph) QVERIFY(CountOf(drawn, caption, Green) > 50);
  }

  void thePdfIsOneA4PageThatShowsTheCurve_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("size");
    QTest::newRow("sheet, landscape") << int(PictureKind::Sheet) << "842 x 595";
    QTest::newRow("graph, upright") << int(PictureKind::Graph) << "595 x 842";
  }
  void thePdfIsOneA4PageThatShowsTheCurve() {
    QFETCH(int, kind);
    QFETCH(QString, size);
    Write(PictureKind(kind), "page.pdf");
    const QString info = Poppler("pdfinfo", {File("page.pdf")});
    QVERIFY2(info.contains(QRegularExpression("Pages: +1\\n")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Page size: +" + size + " pts \\(A4\\)")),
             qPrintable(info));
    const QString text = Poppler("pdftotext", {File("page.pdf"), "-"});
    QVERIFY2(text.contains("Plandrix"), qPrintable(text));
    const QString rendered =
        Poppler("pdftoppm", {"-r", "50", "-png", "-singlefile", File("page.pdf"), File("page")});
    QVERIFY2(!rendered.startsWith("FAILED"), qPrintable(rendered));
    const QImage page(File("page.png"));
    QVERIFY(!page.isNull());
    QVERIFY2(CountOf(page, page.rect(), Green) > 40,
             qPrintable(QString::number(CountOf(page, page.rect(), Green))));
  }

  // A disk that fills up part way through a save, in each format, the steps'
  // PDF among them: the message names the file and the cause in both
  // languages, the old file keeps every byte and nothing else is left in
  // the folder.
  void aFullDiskLosesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("room");  // bytes the disk takes before it is full
    for (const char* name : {"keep.png", "keep.svg", "keep.pdf", "steps.pdf"}) {
      for (qint64 room : {0, 1, 5000}) {
        QTest::addRow("%s, %lld bytes free", name, static_cast<long long>(room)) << name << room;
      }
    }
  }
  void aFullDiskLosesNothing() {
    QFETCH(QString, name);
    QFETCH(qint64, room);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    static constexpr char kOld[] = "the old file\n\0and its last byte";
    const QByteArray old(kOld, sizeof kOld - 1);
    QFile before(path);
    QVERIFY(before.open(QIODevice::WriteOnly) && before.write(old) == old.size());
    before.close();
    w_->TypeAll({{"Text1", "1"}, {"Text2", "2"}, {"Text3", "-3"}, {"Text4", "0"}, {"Text5", "5"}});
    w_->Click("Command1");
    StepsDialog* steps = w_->window.OpenSteps();
    Picture picture(w_->model, PictureKind::Sheet, 1);

    FullDisk file(path, room);
    const std::optional<QString> error = WriteWhole(file, [&](QIODevice& out) {
      return name == "steps.pdf" ? steps->WritePdfTo(out) : WriteTo(picture, out, *FormatOf(name));
    });
    QVERIFY(error);
    QCOMPARE(*error, QStringLiteral("تعذر حفظ الملف %1: القرص ممتلئ\n"
                                    "Could not save %1: the disk is full.")
                         .arg(name));
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{name});
  }

  // A path that cannot take the file says why before a byte is written, and
  // leaves nothing behind; a writer that gives up leaves the old file.
  void aRefusedPathSaysWhy_data() {
    QTest::addColumn<QString>("path");  // under the test's folder unless absolute
    QTest::addColumn<QString>("arabic");
    QTest::addColumn<QString>("english");
    QTest::newRow("a missing folder") << "missing/sheet.png"
                                      << "المجلد غير موجود"
                                      << "the folder does not exist";
    QTest::newRow("a file for a folder") << "plain.txt/sheet.png"
                                         << "المجلد غير موجود"
                                         << "the folder does not exist";
    QTest::newRow("a folder's name") << "taken.png"
                                     << "هذا الاسم لمجلد"
                                     << "the name is a folder";
    // Refused to every user, root too.
    QTest::newRow("a folder no one may write") << "/sys/sheet.png"
                                               << "لا إذن بالكتابة هنا"
                                               << "permission denied";
    QTest::newRow("a folder that takes no new name") << "/proc/sheet.png"
                                                     << "لا إذن بالكتابة هنا"
                                                     << "permission denied";
  }
  void aRefusedPathSaysWhy() {
    QFETCH(QString, path);
    QFETCH(QString, arabic);
    QFETCH(QString, english);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("taken.png"));
    QFile plain(folder.filePath("plain.txt"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString target = QDir(folder.path()).filePath(path);
    Picture picture(w_->model, PictureKind::Sheet, 1);
    const std::optional<QString> error = WritePicture(picture, target, FileFormat::Png);
    QVERIFY(error);
    QCOMPARE(*error, QStringLiteral("تعذر حفظ الملف %1: %2\nCould not save %1: %3.")
                         .arg(QFileInfo(target).fileName(), arabic, english));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"plain.txt", "taken.png"}));
    QVERIFY(!QFileInfo::exists(target) || QFileInfo(target).isDir());
  }

  void aWriterThatGivesUpLeavesTheOldFile() {
    QFile old(File("keep.png"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old picture");
    old.close();
    const std::optional<QString> error =
        WriteWhole(File("keep.png"), [](QIODevice& out) { return out.write("half") < 0; });
    QVERIFY(error);
    QVERIFY2(
        error->contains("keep.png") && !error->contains("Unknown") && !error->contains("canceled"),
        qPrintable(*error));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the old picture"));
  }

  // On the white board unless the preview's tool bar asks for the dark sheet.
  void thePrintPreviewOpensWithOnePage() {
    int pages = -1;
    int dark_before = -1, dark_after = -1;
    const auto dark = [](QWidget* widget) {
      const QImage shown = widget->grab().toImage();
      int n = 0;
      for (int y = 0; y < shown.height(); y += 2) {
        for (int x = 0; x < shown.width(); x += 2) n += qGray(shown.pixel(x, y)) < 40;
      }
      return n;
    };
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(top);
        if (!preview || preview->objectName() != "printPreview" || !preview->isVisible()) continue;
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        if (widget && widget->pageCount() > 0) {
          pages = widget->pageCount();
          dark_before = dark(widget);
          auto* choice = preview->findChild<QAction*>("printDarkSheet");
          if (choice) {
            choice->trigger();
            QApplication::processEvents();
            dark_after = dark(widget);
          }
          preview->reject();
          return;
        }
      }
      // Bounded: a preview that never shows its page is closed all the same.
      if (clock.elapsed() > 20000 && QApplication::activeModalWidget()) {
        QApplication::activeModalWidget()->close();
      }
    });
    poll.start(20);
    w_->Action("mnuPrint")->trigger();
    poll.stop();
    QCOMPARE(pages, 1);
    QVERIFY2(
        dark_after > 4 * dark_before + 100,
        qPrintable(QStringLiteral("%1 dark pixels, then %2").arg(dark_before).arg(dark_after)));
  }

  void copyResultsTakesTheEquationAndItsAnswer() {
    w_->TypeAll({{"Text1", "1"}, {"Text2", "2"}, {"Text3", "-3"}, {"Text4", "0"}, {"Text5", "5"}});
    w_->Click("Command1");
    QGuiApplication::clipboard()->clear();
    w_->Action("mnuCopyResults")->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    QCOMPARE(text, QString::fromStdString(w_->model.CopiedResults()));
    // (Poppler reads the closing brace first, off the line's right end.)
    QVERIFY2(text.contains("The solution set: {4, -1"), qPrintable(text.right(300)));
  }

  // Ctrl+C copies the graph once it is clicked; a box being edited copies
  // its own text.
  void ctrlCCopiesTheGraphOnceItIsClicked() {
    w_->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w_->window));
    Sheet* sheet = w_->sheet();
    const QPoint inside = sheet->ToWidget({-4, 3}).toPoint();
    QCOMPARE(sheet->childAt(inside), nullptr);
    QTest::mouseClick(sheet, Qt::LeftButton, {}, inside);
    QVERIFY(sheet->hasFocus());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&w_->window, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), Picture(w_->model, PictureKind::Graph, 2).size());

    QLineEdit* edit = w_->Edit("Text8");
    edit->setFocus();
    edit->selectAll();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1"));
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
  }

  // A sample far from its neighbours (a steep stretch, a run of one) is
  // still drawn, as a dot, in its run's one path.
  void aLonePointIsStillDrawn() {
    Canvas canvas;
    SetUpGraph(canvas);
    canvas.PlotPoint(0, 0);
    canvas.PlotPoint(2, 5);  // beyond joining distance of the first
    canvas.BreakRun();
    canvas.PlotPoint(-4, 3);
    CurvePainting curve;
    curve.LayOut(canvas, QSizeF(kSheetWidth, kSheetHeight), 1);
    QCOMPARE(curve.paths().size(), std::size_t(2));
    QImage image(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
      QPainter painter(&image);
      curve.Paint(painter);
    }
    for (UserPoint p : canvas.points()) {
      const PixelPoint at = canvas.ToPixel(p, kSheetWidth, kSheetHeight);
      QVERIFY2(Green(image.pixel(int(at.column), int(at.row))),
               qPrintable(QStringLiteral("no dot at (%1, %2)").arg(p.x).arg(p.y)));
    }
    QCOMPARE(CountOf(image, image.rect(), Green), 3);
  }

  // Once the window has ended, as while it waits, the File menu does nothing.
  void nothingLeavesAClosedWindow() {
    w_->TypeAll({{"Text1", "1"}, {"Text2", "2"}, {"Text3", "-3"}, {"Text4", "0"}, {"Text5", "5"}});
    w_->Click("Command1");
    w_->Action("mnuExit")->trigger();
    QVERIFY(!w_->model.running());
    QGuiApplication::clipboard()->clear();
    w_->Action("mnuCopyResults")->trigger();
    w_->window.file_commands().CopyGraph();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
  }

  void theFileMenuComesBeforeExit() {
    QMenu* file = w_->window.menuBar()->findChild<QMenu*>("mnuFile");
    QVERIFY(file);
    QStringList names;
    for (QAction* action : file->actions()) {
      names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    }
    QCOMPARE(names, QStringList({"mnuSaveSheet", "mnuSaveGraph", "mnuPrint", "mnuCopyResults",
                                 "mnuWorksheet", "-", "mnuExit"}));
    QCOMPARE(file->actions().constFirst()->text(), QStringLiteral("حفظ صورة اللوحة…"));
  }

  void theStepsSaveAsPdf() {
    w_->TypeAll({{"Text1", "1"}, {"Text2", "2"}, {"Text3", "-3"}, {"Text4", "0"}, {"Text5", "5"}});
    w_->Click("Command1");
    StepsDialog* dialog = w_->window.OpenSteps();
    QVERIFY(dialog->findChild<QAbstractButton*>("saveStepsPdf"));
    QVERIFY(dialog->findChild<QAbstractButton*>("printSteps"));
    const std::optional<QString> error = dialog->WritePdf(File("steps.pdf"));
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    // Without the embedding marks that poppler puts round each line, and the
    // joiners and no-break spaces that keep a formula on one line.
    QString text = Poppler("pdftotext", {File("steps.pdf"), "-"});
    text.remove(QRegularExpression(QStringLiteral("[\u202A-\u202E\u2060]")));
    text.replace(QChar(0xA0), QLatin1Char(' '));
    // (Poppler reads the closing brace first, off the line's right end.) The
    // formulas are typeset: a true minus sign, and × between two numbers.
    QVERIFY2(text.contains(QStringLiteral("The solution set: {4, \u22121")),
             qPrintable(text.right(300)));
    QVERIFY2(text.contains(QStringLiteral("2 \u00D7 4 \u2212 3")), qPrintable(text));
  }
};

QTEST_MAIN(ExportTest)
#include "export_test.moc"
