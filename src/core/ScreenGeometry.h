#pragma once

#include <QMargins>
#include <QRect>

class QObject;

namespace kavrotether::screens {

// The geometry of the screen whose top-left corner is (posX, posY), else of the
// first screen; an empty rectangle when there is no screen at all.
QRect geometryAt(int posX, int posY);
// The same screen's geometry without the system's panels and docks.
QRect availableGeometryAt(int posX, int posY);
// The window manager's frame around a top-level window as it stands: none
// before the window is shown, nor for anything that is not a window.
QMargins frameMarginsOf(QObject *window);

} // namespace kavrotether::screens
