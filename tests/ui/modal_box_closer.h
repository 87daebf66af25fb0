#pragma once
// Answers the modal message boxes a test provokes: records each box's text,
// icon, title and whether its OK button carries an icon, optionally runs a check while the box is still open, then presses OK.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <vector>

struct SeenBox {
  QString text;
  QMessageBox::Icon icon;
  QString title;
  bool okHasIcon;
};

class ModalBoxCloser {
 public:
  // whileOpen runs once per box before it is closed (it may process events).
  explicit ModalBoxCloser(std::function<void()> whileOpen = {}) : whileOpen_(std::move(whileOpen)) {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Answer(); });
    poll_.start();
  }

  const std::vector<SeenBox>& Boxes() const { return boxes_; }
  QStringList Texts() const {
    QStringList texts;
    for (const SeenBox& box : boxes_) texts << box.text;
    return texts;
  }

 private:
  void Answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || answering_) return;
    answering_ = true;
    boxes_.push_back({box->text(), box->icon(), box->windowTitle(), !box->button(QMessageBox::Ok)->icon().isNull()});
    if (whileOpen_) whileOpen_();
    box->button(QMessageBox::Ok)->click();
    answering_ = false;
  }

  std::function<void()> whileOpen_;
  QTimer poll_;
  std::vector<SeenBox> boxes_;
  bool answering_ = false;
};

// Whether a box shows the overlong text full shortened: its first 100
// characters, its last tail ones and its length, wherever the line breaks.
inline bool ShowsShortened(QString shown, const QString& full, qsizetype tail) {
  shown.remove(QChar(0x200B));  // where the line may break
  return shown.startsWith(full.left(100)) &&
         shown.endsWith(full.right(tail) + QStringLiteral(" (%1 znakov)").arg(full.size()));
}
