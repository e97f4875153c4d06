// The pictures every scene may draw and the large font, loaded once.
#pragma once

// The shared pictures and the large font, after the tables.
void loadSharedPictures();
