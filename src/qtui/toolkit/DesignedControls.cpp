// SPDX-License-Identifier: MIT
#include "qtui/toolkit/DesignedControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "qtui/toolkit/AppIcon.h"
#include "qtui/toolkit/ChosenList.h"
#include "qtui/toolkit/DriveList.h"
#include "qtui/toolkit/FileList.h"
#include "qtui/toolkit/FolderList.h"
#include "qtui/toolkit/LineShape.h"
#include "qtui/toolkit/PatternBox.h"
#include "qtui/toolkit/Twips.h"

namespace quandor::qtui {
namespace {

using design::ControlSpec;
using design::Kind;

QRect Place(const ControlSpec& spec) {
  return TwipsRect(spec.place.left, spec.place.top, spec.place.width, spec.place.height);
}

QLabel* MakeLabel(QWidget* parent, const ControlSpec& spec) {
  auto* label = new QLabel(DesignText(design::Caption(spec)), parent);
  label->setTextFormat(Qt::PlainText);  // captions, paths and patterns, never markup
  if (spec.border == design::Border::Single) label->setFrameStyle(QFrame::Box | QFrame::Plain);
  if (spec.align == design::Align::Right) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const bool back = spec.back.source != design::Colour::Source::Default;
  const bool fore = spec.fore.source != design::Colour::Source::Default;
  if (back || fore) {
    QPalette palette = label->palette();
    if (back) palette.setColor(QPalette::Window, DesignColour(spec.back, palette));
    if (fore) palette.setColor(QPalette::WindowText, DesignColour(spec.fore, palette));
    label->setPalette(palette);
    label->setAutoFillBackground(back);
  }
  return label;
}

QPushButton* MakeButton(QWidget* parent, const ControlSpec& spec) {
  auto* button = new QPushButton(DesignText(design::Caption(spec)), parent);
  // Enter presses a button while it has the focus, as on Windows; by itself only the default.
  button->setAutoDefault(true);
  button->setDefault(spec.role == design::ButtonRole::Default ||
                     spec.role == design::ButtonRole::DefaultAndCancel);
  return button;
}

QComboBox* MakeDateBox(QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);  // the lists never change after the load
  box->setCompleter(nullptr);
  // A narrow arrow leaves the small boxes room for their four or two digits.
  box->setStyleSheet(
      QStringLiteral("QComboBox { padding-left: 2px; padding-right: 0px; }"
                     "QComboBox::drop-down { width: 14px; }"));
  return box;
}

LineShape* MakeLine(QWidget* parent, const ControlSpec& spec) {
  auto* line = new LineShape(parent);
  line->SetPenWidth(spec.lineWidth);
  line->SetEnds(QPoint(Px(spec.ends.x1), Px(spec.ends.y1)),
                QPoint(Px(spec.ends.x2), Px(spec.ends.y2)));
  line->SetColor(DesignColour(spec.fore, parent->palette()));
  return line;
}

QWidget* WithSelection(QAbstractItemView* list, const ControlSpec& spec) {
  list->setSelectionMode(spec.extendedSelection ? QAbstractItemView::ExtendedSelection
                                                : QAbstractItemView::SingleSelection);
  return list;
}

QLabel* MakePicture(QWidget* parent, const ControlSpec& spec) {
  auto* picture = new QLabel(parent);
  picture->setPixmap(AppIconPixmap());
  picture->setGeometry(Place(spec));
  if (spec.autoSize) picture->resize(picture->pixmap().size());
  return picture;
}

}  // namespace

QColor DesignColour(const design::Colour& colour, const QPalette& palette) {
  using Source = design::Colour::Source;
  if (colour.source == Source::Fixed) return QColor(colour.red, colour.green, colour.blue);
  if (colour.source == Source::Default) return palette.color(QPalette::WindowText);
  switch (colour.system) {
    case design::SystemColour::Highlight:
      return palette.color(QPalette::Highlight);
    case design::SystemColour::HighlightText:
      return palette.color(QPalette::HighlightedText);
    case design::SystemColour::ButtonShadow:
      return palette.color(QPalette::Dark);
    case design::SystemColour::Highlight3D:
      return palette.color(QPalette::Light);
  }
  return palette.color(QPalette::WindowText);
}

DesignedControls::DesignedControls(QWidget* parent, std::span<const ControlSpec> table,
                                   VolumeSource* volumes)
    : specs_(design::Expand(table)) {
  for (const ControlSpec& spec : specs_) {
    QWidget* widget = Build(parent, spec, volumes);
    widget->setObjectName(DesignText(design::ControlName(spec)));
    if (spec.kind != Kind::Line && spec.kind != Kind::Picture) widget->setGeometry(Place(spec));
    if (!spec.tooltip.empty()) widget->setToolTip(DesignText(spec.tooltip));
    widgets_.push_back(widget);
  }
  NameByLabels();
  SetTabOrder();
}

QWidget* DesignedControls::Build(QWidget* parent, const ControlSpec& spec,
                                 VolumeSource* volumes) const {
  switch (spec.kind) {
    case Kind::Label:
      return MakeLabel(parent, spec);
    case Kind::TextBox:
      return new PatternBox(DesignText(design::Caption(spec)), parent);
    case Kind::FileList:
      return WithSelection(new FileList(parent), spec);
    case Kind::FolderList:
      return new FolderList(*volumes, parent);
    case Kind::DriveList:
      return new DriveList(*volumes, parent);
    case Kind::ChosenList:
      return WithSelection(new ChosenList(parent), spec);
    case Kind::DateBox:
      return MakeDateBox(parent);
    case Kind::Button:
      return MakeButton(parent, spec);
    case Kind::Line:
      return MakeLine(parent, spec);
    case Kind::Picture:
      return MakePicture(parent, spec);
  }
  return new QWidget(parent);
}

// Captioned controls are named by their caption, as it stands at any moment; the others
// carry their spoken name or the name of the label that goes with them. The label also becomes the control's
// buddy where it has none yet: assistive tools on Linux read a combo box's label through
// that relation (its name there is its current text).
void DesignedControls::NameByLabels() const {
  for (std::size_t i = 0; i < specs_.size(); ++i) {
    const design::ControlSpec* label =
        specs_[i].spokenName.empty() ? design::LabelOf(specs_, specs_[i]) : nullptr;
    if (!label && specs_[i].spokenName.empty()) continue;
    const QString name = DesignText(design::AccessibleName(specs_, specs_[i]));
    widgets_[i]->setAccessibleName(name);
    if (auto* box = qobject_cast<QComboBox*>(widgets_[i]); box && box->lineEdit()) {
      box->lineEdit()->setAccessibleName(name);  // the part that takes the focus
    }
    if (!label) continue;
    auto* labelWidget = qobject_cast<QLabel*>(Find(design::ControlName(*label)));
    if (labelWidget && !labelWidget->buddy()) labelWidget->setBuddy(widgets_[i]);
  }
}

QWidget* DesignedControls::Find(const std::string& name) const {
  for (std::size_t i = 0; i < specs_.size(); ++i) {
    if (design::ControlName(specs_[i]) == name) return widgets_[i];
  }
  return nullptr;
}

// The focus moves through the controls that can take it in the design's tab order.
void DesignedControls::SetTabOrder() const {
  QWidget* previous = nullptr;
  for (const std::size_t i : design::TabOrder(specs_)) {
    if (widgets_[i]->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, widgets_[i]);
    previous = widgets_[i];
  }
}

}  // namespace quandor::qtui
