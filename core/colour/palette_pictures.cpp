/*
 * Chooses a palette picture by list index from the grid and smooth generators. Each call builds
 * the picture anew.
 */
#include "core/colour/palette_pictures.h"

#include <stdexcept>
#include <string>

#include "core/colour/grid_palettes.h"
#include "core/colour/smooth_palettes.h"

namespace korvel {

TBitmap32 PalettePicture(int index) {
  switch (index) {
    case -1:
    case 0: return GammaPicture();
    case 1: return VisbonePicture();
    case 2: return WebPicture();
    case 3: return WebCubePicture();
    case 4: return VisibleLightPicture();
    case 5: return MaxwellTrianglePicture();
    case 6: return PlasmaPicture();
    case 7: return OpChartPicture();
    // Throws rather than falling back. cboPalChange relies on this to keep its previous picture
    // and index.
    default: throw std::out_of_range("There is no palette number " + std::to_string(index) + ".");
  }
}

}  // namespace korvel
