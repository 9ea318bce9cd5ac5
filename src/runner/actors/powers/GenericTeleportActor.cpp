/*
 * Hands the whole override to the base class's Teleport, once, at its start.
 */
#include "runner/actors/powers/GenericTeleportActor.h"

void GenericTeleportActor::BeginOverride() {
    Teleport();
}
