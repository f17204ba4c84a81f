/*
 * Stores the chosen path and the two media lists; setting an equal path is silent, while setting a
 * list always signals.
 */
#include "SRC/platform/image_picker.h"

void ImagePicker::setImagePath(const QString& arg) {
    if (arg == m_imagePath) return;
    m_imagePath = arg;
    emit imagePathChanged(arg);
}

void ImagePicker::setRecentMedia(const QVariantList& media) {
    m_recentMedia = media;
    emit recentMediaChanged();
}

void ImagePicker::setMediaAlbums(const QVariantList& albums) {
    m_mediaAlbums = albums;
    emit mediaAlbumsChanged();
}
