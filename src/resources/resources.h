#pragma once

#include "platform/resources.h"

// All of drel's resources: strings, dialog templates, menu and accelerators.
ResourceTable const& DrelResources();

// Dialog templates, one table per dialog (templates/*.cpp).
extern DialogTemplate const kAboutTemplate;
extern DialogTemplate const kFirstOrderTemplate;
extern DialogTemplate const kSecondOrderTemplate;
extern DialogTemplate const kImpulseTemplate;
extern DialogTemplate const kTheveninTemplate;
extern DialogTemplate const kKirchhoffTemplate;
extern DialogTemplate const kResonanceTemplate;

// What screen readers say of each circuit picture (picture_texts.cpp).
extern std::span<PictureText const> const kPictureTexts;
extern DialogTemplate const kStudentInfoTemplate;
