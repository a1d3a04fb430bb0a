#pragma once
// The batch commands that write pictures: "render" (a tutor's screen, for handouts) and
// "worksheet" (a printable PDF of exercises with its answer key). They need the toolkit's fonts but
// no display.

#include "common/model/cli.h"

#include <QString>

#include <cstdint>

namespace mirabex {

struct Worksheet;

int renderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int worksheetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Writes the sheet as a PDF, one A4 page per page of the sheet; "" or why it could not be written.
// The file's dates and identifier are fixed, so the same sheet gives the same bytes.
QString writeWorksheetPdf(const QString& path, const Worksheet& sheet);

// The program's command line: the model's commands and these.
corvessa::ProgramCli fullCli();

}  // namespace mirabex
