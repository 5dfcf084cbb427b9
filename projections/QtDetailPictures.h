#pragma once

// Draws the detail area's pictures (notes icons, grades, team badges) and registers them with the
// grid pictures under their keys; once per program.
void RegisterDetailPictures();
