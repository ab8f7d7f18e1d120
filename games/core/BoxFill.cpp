/*
 * Picks a box's colour by precedence: selection hides a mark, and a mark hides linkage.
 */
#include "games/core/BoxFill.h"

BoxFill ChooseBoxFill(bool selected, bool right, bool wrong, bool linked)
{
    if (selected)
        return BoxFill::Selected;
    if (right)
        return BoxFill::Right;
    if (wrong)
        return BoxFill::Wrong;
    return linked ? BoxFill::Linked : BoxFill::Free;
}
