#pragma once
// SPDX-License-Identifier: MIT
// The Qt floors' pieces, written with plain Qt and none of the program's widgets: a bare list
// view over a vector of names, and a bare window with as many controls of the same kinds at
// the same places as the main window (read from its design table, as the Win32 bench's bare
// window is), whose lists are such bare views.
#include <QAbstractListModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "common/DesignTable.h"
#include "mainwindow/MainWindowDesign.h"

namespace bench {

// The least model a list view draws names from: the names as read, a QString made only for
// the rows drawn.
class BareRows : public QAbstractListModel {
 public:
  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return QString::fromStdString(names_[static_cast<std::size_t>(index.row())]);
  }
  // Takes the names over in one model reset.
  void Reset(std::vector<std::string> names) {
    beginResetModel();
    names_ = std::move(names);
    endResetModel();
  }

 private:
  std::vector<std::string> names_;
};

// A list view with its model. Its rows are all of one height, so a reset lays out no row it
// does not draw, as a list of tens of thousands of names must be set up.
struct BareList {
  explicit BareList(QWidget* parent = nullptr) : view(parent) {
    view.setUniformItemSizes(true);
    view.setModel(&rows);
  }
  // Shows the first `count` names (all when there are fewer): one reset.
  void Show(std::vector<std::string> names, std::size_t count) {
    if (names.size() > count) names.resize(count);
    rows.Reset(std::move(names));
  }
  BareRows rows;
  QListView view;
};

// Answers the next box as a user would, as soon as it is drawn: once it is the modal window,
// it is painted and its Yes (or OK) button is clicked.
inline void AnswerNextBox() {
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
      AnswerNextBox();
      return;
    }
    box->repaint();
    QAbstractButton* answer = box->defaultButton();
    for (QAbstractButton* button : box->buttons()) {
      if (box->buttonRole(button) == QMessageBox::YesRole) answer = button;
    }
    if (answer) answer->click();
  });
}

// A bare box with one line and an OK button, shown and answered as AnswerNextBox does.
inline void ShowBareBox(const QString& text) {
  QMessageBox box;
  box.setText(text);
  box.setIcon(QMessageBox::Information);
  box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
  AnswerNextBox();
  box.exec();
}

inline int Px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// The main window's controls, bare: labels, a line edit, list views, combo boxes and push
// buttons with the design's captions at the design's places, the date boxes with their
// choices, and the menu bar's entries.
class BareWindow : public QMainWindow {
 public:
  BareWindow() {
    using quandor::design::Kind;
    const auto& design = quandor::MainWindowDesign();
    auto* client = new QWidget(this);
    setCentralWidget(client);
    client->setFixedSize(Px(design.clientWidth), Px(design.clientHeight));
    for (const auto& c : quandor::design::Expand(design.controls)) {
      const QString caption = QString::fromStdString(quandor::design::Caption(c));
      QWidget* widget = nullptr;
      switch (c.kind) {
        case Kind::TextBox:
          widget = new QLineEdit(caption, client);
          break;
        case Kind::FileList:
        case Kind::FolderList:
        case Kind::ChosenList: {
          lists_.push_back(std::make_unique<BareList>(client));
          widget = &lists_.back()->view;
          if (c.kind == Kind::FileList) files = lists_.back().get();
          if (c.kind == Kind::FolderList) folders = lists_.back().get();
          break;
        }
        case Kind::DriveList:
        case Kind::DateBox: {
          auto* box = new QComboBox(client);
          box->setEditable(c.kind == Kind::DateBox);
          box->setObjectName(QString::fromStdString(quandor::design::ControlName(c)));
          if (c.kind == Kind::DriveList) drives = box;
          widget = box;
          break;
        }
        case Kind::Button:
          widget = new QPushButton(caption, client);
          break;
        case Kind::Line:
          break;
        default:
          widget = new QLabel(caption, client);
          break;
      }
      if (widget)
        widget->setGeometry(Px(c.place.left), Px(c.place.top), Px(c.place.width),
                            Px(c.place.height));
    }
    for (const auto& list : quandor::MainWindowDateLists()) {
      auto* box = client->findChild<QComboBox*>(
          QString::fromUtf8(list.box.data(), static_cast<qsizetype>(list.box.size())));
      if (!box) continue;
      for (const std::string& choice : quandor::design::DateChoices(list)) {
        box->addItem(QString::fromStdString(choice));
      }
    }
    QMenu* menu = nullptr;
    for (const auto& entry : design.menus) {
      if (!entry.visible) continue;
      const QString caption =
          QString::fromUtf8(entry.caption.data(), static_cast<qsizetype>(entry.caption.size()));
      if (entry.level == 0) {
        menu = menuBar()->addMenu(caption);
      } else if (menu) {
        entry.separator ? (void)menu->addSeparator() : (void)menu->addAction(caption);
      }
    }
  }
  // Deleted with the window's other children only after them, as a QListView's parent is.
  ~BareWindow() override {
    for (auto& list : lists_) list->view.setParent(nullptr);
  }

  BareList* files = nullptr;
  BareList* folders = nullptr;
  QComboBox* drives = nullptr;

 private:
  std::vector<std::unique_ptr<BareList>> lists_;
};

}  // namespace bench
