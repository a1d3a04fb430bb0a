#include "pelicor/app/ui/pictures.h"

#include "common/ui/shared_pictures.h"

namespace pelicor {

QPixmap pelicorPicture(const QString& name) {
    return corvessa::sharedPicture(name);
}

}  // namespace pelicor
