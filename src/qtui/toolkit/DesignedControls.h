#pragma once
// SPDX-License-Identifier: MIT
// Builds a window's controls from its design table: every control at its place, with its
// caption, tooltip, border, alignment, colours, accessible name and tab place. The focus
// goes in design::TabOrder; a label that names a control becomes its buddy, since assistive
// tools on Linux read a combo box's label through that relation.
#include <QString>
#include <QWidget>
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/DesignTable.h"
#include "qtui/toolkit/DesignText.h"

class QColor;
class QPalette;

namespace quandor {
class VolumeSource;
}  // namespace quandor

namespace quandor::qtui {

class DesignedControls {
 public:
  // volumes: what the drive and folder lists show (needed only when the table holds them).
  DesignedControls(QWidget* parent, std::span<const design::ControlSpec> table,
                   VolumeSource* volumes = nullptr);

  // The widget of a control ("cmdAdd", "Label1(2)"), as the class the table's kind builds;
  // nullptr when there is no such control or it is of another class.
  template <class T>
  T* Get(const std::string& name) const {
    return dynamic_cast<T*>(Find(name));
  }
  // The members 0 .. N-1 of a control array.
  template <class T, std::size_t N>
  void GetArray(const std::string& name, std::array<T*, N>& members) const {
    for (std::size_t i = 0; i < N; ++i) {
      members[i] = Get<T>(design::MemberName(name, static_cast<int>(i)));
    }
  }

  // The expanded table the widgets were built from.
  const std::vector<design::ControlSpec>& Specs() const { return specs_; }

 private:
  QWidget* Find(const std::string& name) const;
  QWidget* Build(QWidget* parent, const design::ControlSpec& spec, VolumeSource* volumes) const;
  void NameByLabels() const;
  void SetTabOrder() const;

  std::vector<design::ControlSpec> specs_;
  std::vector<QWidget*> widgets_;  // one per spec, in the same order
};

// A design colour on this palette (a system colour is the palette's matching role).
QColor DesignColour(const design::Colour& colour, const QPalette& palette);

}  // namespace quandor::qtui
