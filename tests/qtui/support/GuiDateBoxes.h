#pragma once
// SPDX-License-Identifier: MIT
// Types a date and time into the main window's six boxes, as a user does before applying.
#include <QComboBox>

#include "qtui/frmQuandorMain.h"

namespace quandor::test {

struct DateBoxTexts {
  const char* year;
  const char* month;
  const char* day;
  const char* hour;
  const char* minute;
  const char* second;
};

inline void TypeDate(qtui::frmQuandorMain& w, const DateBoxTexts& texts) {
  w.cmbYear->setEditText(texts.year);
  w.cmbMonth->setEditText(texts.month);
  w.cmbDay->setEditText(texts.day);
  w.cmbHour->setEditText(texts.hour);
  w.cmbMinute->setEditText(texts.minute);
  w.cmbSecond->setEditText(texts.second);
}

}  // namespace quandor::test
