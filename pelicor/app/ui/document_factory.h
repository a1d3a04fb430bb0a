#pragma once
// Makes the document window a request asks for. The main window knows only this function; each kind
// of window lives in its own folder.

#include "pelicor/views/model/document_kind.h"

class QWidget;

namespace pelicor {

class TDocumentWin;

// nullptr when this kind of window cannot be made (the main window then says so).
TDocumentWin* createDocumentWindow(const DocumentRequest& request, QWidget* parent = nullptr);

}  // namespace pelicor
