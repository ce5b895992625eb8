/*
 * Picks a screen by its exact top-left corner and gives its whole or available rectangle, else the
 * first screen's; frame margins come only from a QWindow.
 */
#include "ScreenGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace kavrotether::screens {

namespace {

QScreen *screenAt(int posX, int posY)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (screen->geometry().topLeft() == QPoint(posX, posY))
            return screen;
    }
    // A point inside a screen but not on its corner also falls back to the first screen.
    return screens.isEmpty() ? nullptr : screens.first();
}

} // namespace

QRect geometryAt(int posX, int posY)
{
    QScreen *screen = screenAt(posX, posY);
    return screen ? screen->geometry() : QRect();
}

QRect availableGeometryAt(int posX, int posY)
{
    QScreen *screen = screenAt(posX, posY);
    return screen ? screen->availableGeometry() : QRect();
}

QMargins frameMarginsOf(QObject *window)
{
    auto *w = qobject_cast<QWindow *>(window);
    return w ? w->frameMargins() : QMargins();
}

} // namespace kavrotether::screens
