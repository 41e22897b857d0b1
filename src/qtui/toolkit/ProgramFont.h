#pragma once
// SPDX-License-Identifier: MIT
// The one font of every window: IPA P Gothic at 12 pixels, the 9-point system font of a
// Japanese desktop at 96 dots per inch. The windows are drawn to fixed pixel sizes, so the
// font is given in pixels too: a desktop's own font setting, dots-per-inch setting or
// platform theme (qt6ct, KDE) would otherwise make captions too wide for their controls.
#include <QFont>

class QApplication;
class QObject;

namespace quandor::qtui {

QFont ProgramFont();

// Sets the program font for the whole application and puts it back whenever something
// else (a platform theme applying its settings after start) changes the application font.
// The keeper it returns belongs to the application; deleting it ends the keeping.
QObject* KeepProgramFont(QApplication& app);

}  // namespace quandor::qtui
