/*
 * Asks the engine for the next vehicle when created, marks it as viewed in the inventory and loads
 * its model as a child. Without a next vehicle the pickup stays bare and Vehicle() is null.
 */
#include "runner/actors/pickups/VehiclePickup.h"

#include "app/startup/Services.h"
#include "progression/inventory/InventoryService.h"
#include "runner/engine/GameEngine.h"
#include "services/content/VehicleData.h"

void VehiclePickup::OnCreate() {
    Pickup::OnCreate();
    RunTask(SpawnPickupAsync());
}

Routine VehiclePickup::SpawnPickupAsync() {
    const AssetPtr<VehicleData> vehicle = _vehicle = Scenes::FindFirst<GameEngine>()->GetNextVehicleToSpawn();
    if (!vehicle) co_return;
    Services::InventoryService()->Inventory().ViewedAsset(*vehicle);
    Log::Info("Spawning next vehicle {}", vehicle->VehicleNameKey);
    co_await SpawnModel(vehicle->VehiclePickup);
}
