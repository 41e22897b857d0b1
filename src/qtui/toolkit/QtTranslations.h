#pragma once
// SPDX-License-Identifier: MIT
// Qt's own texts (context menus of text boxes, standard dialogs) in Japanese, whatever the
// user's locale, as every other text of the program is.
class QApplication;

namespace quandor::qtui {

// Loads qtbase_ja from Qt's translation folder (Debian: qt6-translations-l10n). False when
// the file is not there; the Qt texts then stay English.
bool InstallJapaneseQtTexts(QApplication& app);

}  // namespace quandor::qtui
