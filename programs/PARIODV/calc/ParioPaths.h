#pragma once
// The PARIO DV air paths: the framework's path engine on this program's recipe.

#include <AirPaths.h>

namespace pario {

// Supply: INTERNE, KWin (pre-heater item 1), KWout (post-heater item 1), AU (outdoor codes) or
// ER (indoor codes not beginning with "1000 GT"), FILTREpul, SR. Extract: INTERNE, ER (codes not
// beginning with "1000 GT"), FILTREext, VK (outdoor) or SR. The supply reset clears SingKWout too;
// TAntifreeze of "PARIO DV Serie\DefaultValues".
const kv::PathRecipe& PathRecipe();

// The text naming the model and component of a failed computation, or the exchanger's refusal
// (keys txt9420 and txt9421 of the caller's texts, given here already translated).
using kv::PathFailureMessage;

} // namespace pario
