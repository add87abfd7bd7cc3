/*
 * Collects the choices for a sheet of exercises and turns them into a PDF. Run shows the dialog
 * and, once it is accepted, has Make read the controls into a WorksheetSheet, then asks for a path
 * and hands the sheet to WriteWorksheetPdf. MakeWorksheet is given only the kind, count, seed and
 * level; the digits, notation and languages passed to the constructor are just carried along in
 * the sheet for writing it.
 */
#include "app/worksheetdialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>

#include "app/export.h"
#include "app/qtplatform.h"
#include "app/savedialog.h"
#include "app/shownlanguage.h"
#include "app/style.h"

namespace plandrix::app {
namespace {

// A name of the sheet's table as the dialog shows it: in Arabic with the
// English after it, as the Arabic windows always named them; otherwise in
// the language alone.
QString Named(std::string_view arabic, std::string_view english, std::string_view own,
              Language language) {
  if (language == Language::Arabic) return Q(arabic) + QStringLiteral(" — ") + Q(english);
  return Q(own);
}
QString Named(const SheetText& text, Language language) {
  return Named(text.arabic, text.english, text.In(language), language);
}

}  // namespace

WorksheetDialog::WorksheetDialog(QWidget* parent, bool eastern, Notation notation,
                                 Language language, std::optional<Language> second)
    : QDialog(parent),
      kind_(new QComboBox(this)),
      level_(new QComboBox(this)),
      count_(new QSpinBox(this)),
      seed_(new QSpinBox(this)),
      eastern_(eastern),
      notation_(notation),
      language_(language),
      second_(second) {
  setObjectName(QStringLiteral("worksheetDialog"));
  setWindowTitle(Named(kWorksheetTitle, language));
  setLayoutDirection(DirectionOf(language));
  // Each entry carries its enum value as an int, which Make casts back, so the order of the
  // entries and their translated texts can change without changing what is chosen.
  for (WorksheetKind kind : kWorksheetKinds) {
    kind_->addItem(
        Named(KindTitle(kind).first, KindTitle(kind).second, KindTitle(kind, language), language),
        static_cast<int>(kind));
  }
  for (WorksheetLevel level : kWorksheetLevels) {
    level_->addItem(Named(LevelTitle(level).first, LevelTitle(level).second,
                          LevelTitle(level, language), language),
                    static_cast<int>(level));
  }
  count_->setRange(1, kMostExercises);
  count_->setValue(20);
  // A new sheet each time, and its number in sight to make it again.
  seed_->setRange(0, 999999);
  // bounded(1000000) gives 0 to 999999, exactly the range above. The range has to be set first: a
  // spin box starts with a maximum of 99 and would cut a larger seed down to it.
  seed_->setValue(static_cast<int>(QRandomGenerator::global()->bounded(1000000)));
  kind_->setObjectName(QStringLiteral("worksheetKind"));
  level_->setObjectName(QStringLiteral("worksheetLevel"));
  count_->setObjectName(QStringLiteral("worksheetCount"));
  seed_->setObjectName(QStringLiteral("worksheetSeed"));

  auto* form = new QFormLayout(this);
  form->addRow(QCoreApplication::translate("WorksheetDialog", "اللوحة — Panel"), kind_);
  form->addRow(QCoreApplication::translate("WorksheetDialog", "عدد التمارين — Exercises"), count_);
  form->addRow(Named(kWorksheetLevel, language), level_);
  form->addRow(Named(kWorksheetSeed, language), seed_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)
      ->setText(QCoreApplication::translate("WorksheetDialog", "حفظ PDF… — Save PDF…"));
  buttons->button(QDialogButtonBox::Cancel)
      ->setText(QCoreApplication::translate("WorksheetDialog", "إلغاء — Cancel"));
  // Accepting only closes the dialog. Whether the choices can be met is found out afterwards, in
  // Make.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

// Reads the controls as they stand, so it works without Run having shown the dialog. A shortage of
// exercises arrives as a WorksheetError, which becomes a message and an empty result here and does
// not reach the caller.
std::optional<WorksheetSheet> WorksheetDialog::Make() {
  WorksheetSheet sheet;
  sheet.kind = static_cast<WorksheetKind>(kind_->currentData().toInt());
  sheet.level = static_cast<WorksheetLevel>(level_->currentData().toInt());
  // The spin box's range starts at 0, so the cast to unsigned cannot wrap a negative seed into a
  // huge one.
  sheet.seed = static_cast<std::uint64_t>(seed_->value());
  sheet.eastern = eastern_;
  sheet.notation = notation_;
  sheet.language = language_;
  sheet.second = second_;
  try {
    sheet.exercises = MakeWorksheet(sheet.kind, count_->value(), sheet.seed, sheet.level);
  } catch (const WorksheetError& e) {
    ShowMessageBox(
        this, true,
        QCoreApplication::translate("WorksheetDialog",
                                    "لا تكفي التمارين المختلفة لهذا المستوى: جرّب رقمًا آخر أو عددًا "
                                    "أقل.\nToo few different exercises: %1.")
            .arg(Q(e.message)));
    return std::nullopt;
  }
  return sheet;
}

// The exercises are made before a path is asked for, so nobody picks a name for a sheet that
// cannot be made. Make has already shown its message when it returns nothing, so that case ends
// here silently, as cancelling does.
void WorksheetDialog::Run() {
  if (exec() != QDialog::Accepted) return;
  const std::optional<WorksheetSheet> sheet = Make();
  if (!sheet) return;
  // The suggested name ends in the seed, as in -4711, which keeps the number needed to make the
  // sheet again with the file.
  const QString path = AskSavePath(
      this, windowTitle(),
      QStringLiteral("plandrix-worksheet-%1-%2").arg(Q(KindName(sheet->kind))).arg(sheet->seed),
      {QStringLiteral("pdf")});
  if (path.isEmpty()) return;
  // The format is judged from the path that came back, since a name can be typed with another
  // ending; it is refused before anything is written.
  if (FormatOf(path) != FileFormat::Pdf) {
    ShowMessageBox(
        this, true,
        QCoreApplication::translate("WorksheetDialog",
                                    "لا يمكن الحفظ بهذا الامتداد: اختر اسمًا ينتهي بـ pdf\n"
                                    "Cannot save as '%1': choose a name ending in .pdf.")
            .arg(path));
    return;
  }
  if (std::optional<QString> error = WriteWorksheetPdf(*sheet, path)) {
    ShowMessageBox(this, true, *error);
  }
}

}  // namespace plandrix::app
