#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <initializer_list>
#include <memory>
#include <utility>

#include "app/mainwindow.h"
#include "app/sheet.h"
#include "controls/controls.h"
#include "layout/layout.h"
#include "support/fakeplatform.h"

namespace plandrix::app {

// The design sheet's size in logical pixels at scale 1.
inline constexpr int kSheetWidth = kDesignWidth / kTwipsPerPixel;
inline constexpr int kSheetHeight = kDesignHeight / kTwipsPerPixel;

// The sheets of a window maximised on three screens: the screen less a title
// bar and the menu bar.
struct Screen {
  const char* name;
  int width;
  int height;
};
inline constexpr Screen kScreens[] = {
    {"800x600", 800, 562}, {"1024x768", 1024, 730}, {"1920x1080", 1920, 1042}};

// Adds one row per screen to a data-driven test with "width" and "height" columns.
inline void AddScreenRows() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  for (const Screen& s : kScreens) QTest::newRow(s.name) << s.width << s.height;
}

// A loaded window with a platform that records what it is asked to show.
struct WindowFixture {
  FakePlatform platform;
  frmPlandrix model{platform};
  MainWindow window{model};

  WindowFixture() {
    model.Raise(Control::frmPlandrix, Event::Load);
    window.show();
    platform.calls.clear();
  }

  Sheet* sheet() { return window.sheet(); }
  QLineEdit* Edit(const char* box) { return sheet()->BoxEdit(*FindBox(box)); }
  QAbstractButton* Button(const char* name) {
    return qobject_cast<QAbstractButton*>(sheet()->Control(name));
  }
  void Type(const char* box, const QString& text) {
    QLineEdit* edit = Edit(box);
    edit->selectAll();
    if (text.isEmpty()) {
      QTest::keyClick(edit, Qt::Key_Delete);
    } else {
      // Key by key, as typed; keyClicks takes only Latin-1.
      for (QChar c : text) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), {});
    }
  }
  void TypeAll(std::initializer_list<std::pair<const char*, const char*>> boxes) {
    for (auto [box, text] : boxes) Type(box, text);
  }
  void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }
  QAction* Action(const char* item) { return window.menuBar()->findChild<QAction*>(item); }
  // Sizes the window so that its sheet has exactly this size; false when the
  // platform would not.
  bool SizeSheet(int width, int height) {
    const QSize frame = window.size() - sheet()->size();
    window.resize(QSize(width, height) + frame);
    return QTest::qWaitFor([&] { return sheet()->size() == QSize(width, height); });
  }
};

// A test class whose every test function starts on a fresh loaded window,
// shown and exposed, in w_.
class WindowTest : public QObject {
  Q_OBJECT

 protected:
  std::unique_ptr<WindowFixture> w_;

  // What every test starts and ends with, for a test that opens a window again.
  void OpenWindow() {
    w_ = std::make_unique<WindowFixture>();
    QVERIFY(QTest::qWaitForWindowExposed(&w_->window));
  }
  void CloseWindow() { w_.reset(); }

 private slots:
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }
};

// A WindowTest whose every window starts on empty settings of its own: the
// window remembers its size and modes in the user's settings, never the real ones.
class SettingsWindowTest : public WindowTest {
  Q_OBJECT

  QTemporaryDir settings_;

 private slots:
  void initTestCase() {
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
  }
  void init() {
    QSettings().clear();
    OpenWindow();
  }
};

// The pixels of an image that differ from its background colour by more
// than antialiasing's faintest shade.
inline bool IsInk(QRgb pixel, QRgb background) {
  return std::abs(qRed(pixel) - qRed(background)) + std::abs(qGreen(pixel) - qGreen(background)) +
             std::abs(qBlue(pixel) - qBlue(background)) >
         48;
}

// The bounding rectangle of the ink in image, or an empty one.
inline QRect InkRect(const QImage& image, QRgb background) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (IsInk(image.pixel(x, y), background)) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

}  // namespace plandrix::app
