#pragma once
// Writes a drawing to a picture file chosen by its extension: PNG (the window's off-screen picture),
// SVG (the vector copy) or PDF (one page the size of the drawing). Used by the batch commands that
// render a view exactly as its window draws it.

#include "common/model/canvas.h"

#include <QString>

#include <functional>
#include <optional>

namespace corvessa {

enum class PictureFormat { Png, Svg, Pdf };

// The format an output path asks for by its extension (any case); nothing for another extension.
std::optional<PictureFormat> pictureFormatFor(const QString& path);

// Draws through draw() onto a white picture of the given size and writes it to path in format.
// Returns "" or why the file could not be written.
QString writePicture(const QString& path, PictureFormat format, int width, int height,
                     const std::function<void(Canvas&)>& draw, const QString& title = {});

// Batch commands that draw need the toolkit's fonts but no display: while one of these lives, an
// application object exists (on the offscreen platform when none was chosen), and the toolkit's own
// notes on standard error are kept back so the command's output stays exactly its own.
class OffscreenApplication {
public:
    OffscreenApplication();
    ~OffscreenApplication();
    OffscreenApplication(const OffscreenApplication&) = delete;
    OffscreenApplication& operator=(const OffscreenApplication&) = delete;

private:
    struct Owned;
    Owned* owned_ = nullptr;
};

// The same for the rest of the process (the application object is never destroyed).
void ensureOffscreenApplication();

}  // namespace corvessa
