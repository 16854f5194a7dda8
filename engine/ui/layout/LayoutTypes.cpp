/*
 * Ties five layout component classes to the name strings that TypeRegistry knows them by.
 */
#include <engine/ui/layout/LayoutTypes.h>

#include <engine/serialization/TypeRegistry.h>
#include <engine/ui/layout/ContentSizeFitter.h>
#include <engine/ui/layout/GridLayoutGroup.h>
#include <engine/ui/layout/HorizontalLayoutGroup.h>
#include <engine/ui/layout/LayoutElement.h>
#include <engine/ui/layout/LayoutRebuilder.h>
#include <engine/ui/layout/VerticalLayoutGroup.h>

void RegisterUILayoutTypes() {
    TypeRegistry::RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    // The string equals what VerticalLayoutGroup::TypeName() returns, so a rename has to touch
    // both places.
    TypeRegistry::RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    TypeRegistry::RegisterComponent<GridLayoutGroup>("GridLayoutGroup");
    TypeRegistry::RegisterComponent<LayoutElement>("LayoutElement");
    TypeRegistry::RegisterComponent<ContentSizeFitter>("ContentSizeFitter");
}
