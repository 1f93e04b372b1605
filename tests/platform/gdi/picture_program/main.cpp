// gdi_picture_program: the drawing side's picture, as a program of its own.
//   gdi_picture_program --headless --until 500 --shot-at 100 --shot-dir DIR
#include "handheld/program.h"
#include "picture_scene.h"

int main(int argc, char** argv) {
  return handheld::RunProgram(argc, argv, {"gdi_picture", nullptr, picture_scene::WinMain});
}
