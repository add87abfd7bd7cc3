#pragma once

#include <QImage>

namespace plandrix::app {

// The window's icon, drawn by the core at 32 × 32, at side × side pixels:
// each of its pixels becomes a whole block, so side is a multiple of 32.
QImage IconAt(int side);

}  // namespace plandrix::app
