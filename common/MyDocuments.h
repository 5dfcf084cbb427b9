#pragma once

#include <QString>

namespace MyDocuments {

// The user's documents folder (the XDG documents folder) when it exists, else the home folder;
// an empty string when neither is usable. Never the file-system root.
QString GetMyDocumentsFolder();

}  // namespace MyDocuments
