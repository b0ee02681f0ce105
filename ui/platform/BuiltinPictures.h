#pragma once

#include <QImage>

// The pictures that come with the program itself: they show where the files
// under Data are missing. Drawn once, at the size the controls show them.
namespace BuiltinPictures {
QImage AttackIcon();      // crossed blades
QImage ArmorIcon();       // a shield
QImage AuthorPortrait();  // a monogram
QImage SkillListPortrait();
// The skill-list window's ten icons; n = 1 … 10.
QImage SkillIcon(int n);
}  // namespace BuiltinPictures
