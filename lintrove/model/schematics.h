#pragma once
// The internal schematic pictures of the catalogue chips and the chip dialog's preview pictures.
// A chip's picture is found by name: a scale prefix ("ds" Small, "as" Normal, "bs" Large, "cs"
// Huge) and the chip's name without its first two characters ("00" for "7400"), or the whole name
// for "311" and "555"; names match without regard to case. Each picture is a pin-out drawing of its
// chip drawn here at its scale: the gates (or the function blocks) wired to the pins, covering the
// chip's body with its top left at the chip's position.

#include "common/model/canvas.h"

#include <string>
#include <vector>

namespace lintrove {

using corvessa::Rect;

// The picture name for a chip at a scale; "" at "Tiny" (nothing is drawn there) and for a name
// too short to have one.
std::string internalPictureName(const std::string& chipName, int scale);
// Every picture the program has: four scales of each catalogue chip.
std::vector<std::string> schematicPictureNames();
bool schematicPictureExists(const std::string& name);
// Draws the named picture with its top left at topLeft; false (nothing drawn) for an unknown name.
bool drawSchematicPicture(corvessa::Canvas& canvas, const std::string& name, corvessa::Point topLeft);
// The size of a picture in pixels (0 x 0 for an unknown name).
corvessa::Point schematicPictureSize(const std::string& name);

// The chip dialog's preview: the named picture (LS00 .. LS260, LM555, LM311, or USER for the
// user chip) on a white area of width by height: the chip with its pins numbered and, for the
// catalogue chips, its pin-out drawing.
void drawPreviewPicture(corvessa::Canvas& canvas, const std::string& previewName, int width, int height);

}  // namespace lintrove
