/*
 * Bakes triangles into a Detour tile cache and navigation mesh, answers point, path and ray
 * queries on that mesh, and cuts obstacle holes into it. Bake comes first: it creates the Detour
 * objects, has RasterizeTile fill the cache with layers, then meshes each tile. Until then the
 * query pointer is null and queries find nothing. SetObstacles compares the wanted shapes with
 * those applied and lets the cache re-mesh the touched tiles in the same mesh, so the next query
 * sees the holes. Area ids travel shifted by one through Recast and are shifted back in
 * AreaProcess.
 */
#include <engine/navigation/NavSurfaceData.h>

#include <engine/math/Mathf.h>
#include <engine/navigation/NavInputGeometry.h>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Sizes the tile limits in Bake and bounds the layer loop in RasterizeTile, so both must use the
// same value.
constexpr int MAX_LAYERS_PER_TILE = 4;
constexpr int MAX_OBSTACLES = 4096;
constexpr int MAX_QUERY_NODES = 4096;
// A corridor of more polygons is cut here, and Path then reports it as partial.
constexpr int MAX_PATH_POLYS = 512;
constexpr int MAX_CORNERS = 256;
// The tile cache queues at most 64 obstacle requests between updates.
constexpr int OBSTACLE_BATCH = 48;

/// Layers are stored as they are: they are small and decompressing costs
/// more than the memory it saves at the field sizes the game bakes.
struct StoreCompressor : dtTileCacheCompressor {
    // Stored size equals input size, so the buffer Detour allocates from this answer is just large
    // enough for the copy.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxSize, int* compressedSize) override {
        if (bufferSize > maxSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

/// Recast's area ids are shifted by one (0 is its "not walkable"); the
/// polygons get the engine's area back, and that area's bit as their flags
/// so that a query's area mask is Detour's include flags.
struct AreaProcess : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            // A stored id of 3 becomes area 2 with flag 4. The flags are 16 bits wide, so areas
            // from 15 up share the top bit.
            const int area = std::max(0, static_cast<int>(polyAreas[i]) - 1);
            polyAreas[i] = static_cast<unsigned char>(area);
            polyFlags[i] = static_cast<unsigned short>(1u << std::min(area, 15));
        }
    }
};

void ToArray(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

Vector3 FromArray(const float* v) { return {v[0], v[1], v[2]}; }

dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    // A mask of -1 becomes 0xFFFF and admits every flag, while a mask of 0 admits no polygon. Only
    // the low 16 bits can match, as polygon flags have no more.
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xFFFFu));
    filter.setExcludeFlags(0);
    return filter;
}

int AreaMaskOf(const dtNavMesh& mesh, dtPolyRef ref) {
    unsigned char area = 0;
    if (dtStatusFailed(mesh.getPolyArea(ref, &area))) return 0;
    // Area 2 gives 4. The cap at 30 keeps the shift inside a signed int.
    return 1 << std::min<int>(area, 30);
}

}  // namespace

// Keeps the helpers the tile cache works through. The cache stores plain pointers to the
// allocator, compressor and process, so this object must stay at one address and outlive it.
struct NavSurfaceData::Recast {
    // False turns off Recast's logging and timers.
    rcContext context{false};
    StoreCompressor compressor;
    dtTileCacheAlloc allocator;
    AreaProcess process;
    NavBakeParameters parameters;
    float origin[3] = {};
    int tilesX = 0;
    int tilesZ = 0;
};

namespace {

// Bundles what stays the same from tile to tile. It holds references and a pointer into Bake's
// data, so it must not outlive that call.
struct TileBuild {
    rcContext& context;
    const NavInputGeometry& geometry;
    const NavBakeParameters& p;
    const std::vector<unsigned char>& areas;
    const float* origin;
    float maxY;
};

/// Voxelises one tile (with its border) into heightfield layers and adds
/// them to the tile cache. False on an allocation failure.
bool RasterizeTile(const TileBuild& build, dtTileCache& cache, dtTileCacheCompressor& compressor, int tx, int tz) {
    const NavBakeParameters& p = build.p;
    const float tileWorld = static_cast<float>(p.tileSize) * p.cellSize;
    const float border = static_cast<float>(p.borderSize) * p.cellSize;
    // With 48 cells of 0.2 and a border of 4, a tile is 9.6 wide and tile 1 spans 8.8 to 20.0 from
    // the origin. That is 11.2, or the 56 cells of `size`. Neighbouring tiles overlap by their
    // borders, so erosion near an edge sees the geometry beyond it.
    float bmin[3] = {build.origin[0] + tx * tileWorld - border, build.origin[1],
                     build.origin[2] + tz * tileWorld - border};
    float bmax[3] = {build.origin[0] + (tx + 1) * tileWorld + border, build.maxY,
                     build.origin[2] + (tz + 1) * tileWorld + border};
    const int size = p.tileSize + p.borderSize * 2;

    // Failures below only clear `ok` and never return early, so the three frees at the end run on
    // every path.
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcHeightfieldLayerSet* layers = rcAllocHeightfieldLayerSet();
    bool ok = solid != nullptr && compact != nullptr && layers != nullptr &&
              rcCreateHeightfield(&build.context, *solid, size, size, bmin, bmax, p.cellSize, p.cellHeight);
    if (ok) {
        const float* verts = build.geometry.vertices.data();
        const std::vector<int>& tris = build.geometry.triangles;
        for (std::size_t t = 0; ok && t + 2 < tris.size(); t += 3) {
            const float* a = verts + tris[t] * 3;
            const float* b = verts + tris[t + 1] * 3;
            const float* c = verts + tris[t + 2] * 3;
            // Skips triangles whose x or z range misses the tile. This only saves time, since the
            // rasteriser clips to the field anyway.
            if (std::max({a[0], b[0], c[0]}) < bmin[0] || std::min({a[0], b[0], c[0]}) > bmax[0]) continue;
            if (std::max({a[2], b[2], c[2]}) < bmin[2] || std::min({a[2], b[2], c[2]}) > bmax[2]) continue;
            // `t` counts indices, so t / 3 is the triangle's slot in `areas`. Triangles too steep
            // to walk are rasterised as well, with the null area, because they still block the
            // space they fill.
            ok = rcRasterizeTriangle(&build.context, a, b, c, build.areas[t / 3], *solid, p.walkableClimb);
        }
    }
    if (ok) {
        // This filter can make a low step walkable again, so it runs before the two that take
        // spans away; run later, it could bring back what they removed.
        rcFilterLowHangingWalkableObstacles(&build.context, p.walkableClimb, *solid);
        rcFilterLedgeSpans(&build.context, p.walkableHeight, p.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&build.context, p.walkableHeight, *solid);
        // Each step needs the result of the one before, and && stops at the first failure. Erosion
        // comes before the split, so the stored layers are already narrowed by the agent's radius.
        ok = rcBuildCompactHeightfield(&build.context, p.walkableHeight, p.walkableClimb, *solid, *compact) &&
             rcErodeWalkableArea(&build.context, p.walkableRadius, *compact) &&
             rcBuildHeightfieldLayers(&build.context, *compact, p.borderSize, p.walkableHeight, *layers);
    }
    // Overlapping floors of one tile come out as separate layers; `ok` is tested first because
    // `layers` may be null after a failure.
    for (int i = 0; ok && i < std::min(layers->nlayers, MAX_LAYERS_PER_TILE); ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // The tile cache calls its second ground axis y, so the engine's z index goes here; miny
        // and maxy below are likewise grid rows along z.
        header.ty = tz;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // The header keeps cell counts in single bytes. A layer leaves out the border and is
        // `tileSize` cells wide, so that size must stay below 256.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int dataSize = 0;
        ok = dtStatusSucceed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons,
                                                   &data, &dataSize)) &&
             dtStatusSucceed(cache.addTile(data, dataSize, DT_COMPRESSEDTILE_FREE_DATA, nullptr));
        // addTile takes over the buffer only when it succeeds. After a failed add it still belongs
        // to this function and would leak without this.
        if (!ok && data != nullptr) dtFree(data);
    }
    rcFreeHeightfieldLayerSet(layers);
    rcFreeCompactHeightfield(compact);
    rcFreeHeightField(solid);
    return ok;
}

}  // namespace

NavSurfaceData::NavSurfaceData() : _recast(std::make_unique<Recast>()) {}

NavSurfaceData::~NavSurfaceData() {
    // The query refers to the mesh, so it goes first. The cache is freed in this body, before the
    // `_recast` member whose helpers it points to is destroyed. After a failed or missing bake
    // some pointers are null, which these functions accept.
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_navMesh);
    dtFreeTileCache(_tileCache);
}

// Expects a newly made object, as the Detour pointers are assigned without releasing earlier ones.
// On false, `why` holds the reason and the object may be partly built, so the caller should
// discard it.
bool NavSurfaceData::Bake(const NavInputGeometry& geometry, const NavBakeParameters& p, int area, std::string& why) {
    Vector3 min, max;
    if (geometry.triangleCount() == 0 || !geometry.GetBounds(min, max)) {
        why = "no collider to bake from";
        return false;
    }
    // Also stops geometry that is a line or a wall seen from above, which has no ground to divide
    // into cells.
    if (max.x - min.x < p.cellSize || max.z - min.z < p.cellSize) {
        why = "the colliders cover less than one cell";
        return false;
    }
    Recast& r = *_recast;
    r.parameters = p;
    ToArray(min, r.origin);
    const float tileWorld = static_cast<float>(p.tileSize) * p.cellSize;
    // Tiles are counted from the lowest corner and the last one may hang over: 25 units with tiles
    // of 9.6 make 3.
    r.tilesX = std::max(1, static_cast<int>(std::ceil((max.x - min.x) / tileWorld)));
    r.tilesZ = std::max(1, static_cast<int>(std::ceil((max.z - min.z) / tileWorld)));

    // "Not Walkable" (1) bakes nothing; other areas are shifted past Recast's 0.
    std::vector<unsigned char> areas(static_cast<std::size_t>(geometry.triangleCount()), 0);
    // Marks triangles whose normal is close enough to straight up and leaves the rest at the 0 set
    // above. This is where the winding chosen by NavInputGeometry matters.
    rcMarkWalkableTriangles(&r.context, p.walkableSlopeAngle, geometry.vertices.data(), geometry.vertexCount(),
                            geometry.triangles.data(), geometry.triangleCount(), areas.data());
    // Area 0 becomes 1 and area 2 becomes 3. The clamp keeps the code at 62 or less, within
    // Recast's six-bit area ids.
    const auto code = static_cast<unsigned char>(std::clamp(area, 0, 61) + 1);
    for (unsigned char& a : areas) a = (a != 0 && area != 1) ? code : RC_NULL_AREA;

    dtTileCacheParams cacheParams{};
    dtVcopy(cacheParams.orig, r.origin);
    cacheParams.cs = p.cellSize;
    cacheParams.ch = p.cellHeight;
    cacheParams.width = p.tileSize;
    cacheParams.height = p.tileSize;
    // The tile cache wants world units. Multiplying the cell counts back gives the rounded sizes
    // the voxels were filtered with, not the agent's raw ones.
    cacheParams.walkableHeight = static_cast<float>(p.walkableHeight) * p.cellHeight;
    cacheParams.walkableRadius = static_cast<float>(p.walkableRadius) * p.cellSize;
    cacheParams.walkableClimb = static_cast<float>(p.walkableClimb) * p.cellHeight;
    cacheParams.maxSimplificationError = p.maxSimplificationError;
    cacheParams.maxTiles = r.tilesX * r.tilesZ * MAX_LAYERS_PER_TILE;
    cacheParams.maxObstacles = MAX_OBSTACLES;
    _tileCache = dtAllocTileCache();
    if (_tileCache == nullptr ||
        dtStatusFailed(_tileCache->init(&cacheParams, &r.allocator, &r.compressor, &r.process))) {
        why = "the tile cache could not be made";
        return false;
    }

    // Tile and polygon index share 22 bits of a 32-bit polygon reference. For 3 by 2 tiles, 24
    // layers round up to 32, which takes 5 bits and leaves 17, or 131072 polygons per tile. The
    // cap of 14 leaves at least 8 bits for polygons.
    const int maxTiles = static_cast<int>(dtNextPow2(static_cast<unsigned>(r.tilesX * r.tilesZ * MAX_LAYERS_PER_TILE)));
    const int tileBits = std::min(static_cast<int>(dtIlog2(static_cast<unsigned>(maxTiles))), 14);
    dtNavMeshParams meshParams{};
    dtVcopy(meshParams.orig, r.origin);
    meshParams.tileWidth = tileWorld;
    meshParams.tileHeight = tileWorld;
    meshParams.maxTiles = maxTiles;
    meshParams.maxPolys = 1 << (22 - tileBits);
    _navMesh = dtAllocNavMesh();
    _query = dtAllocNavMeshQuery();
    if (_navMesh == nullptr || _query == nullptr || dtStatusFailed(_navMesh->init(&meshParams)) ||
        dtStatusFailed(_query->init(_navMesh, MAX_QUERY_NODES))) {
        why = "the navigation mesh could not be made";
        return false;
    }

    // The heightfield reaches a walkable height above the highest collider,
    // so that the top of everything gets its headroom.
    const TileBuild build{r.context, geometry, p, areas, r.origin,
                          max.y + static_cast<float>(p.walkableHeight) * p.cellHeight};
    for (int tz = 0; tz < r.tilesZ; ++tz) {
        for (int tx = 0; tx < r.tilesX; ++tx) {
            if (!RasterizeTile(build, *_tileCache, r.compressor, tx, tz)) {
                why = "a tile could not be voxelised";
                return false;
            }
        }
    }
    for (int tz = 0; tz < r.tilesZ; ++tz) {
        // Detour joins each new tile to the neighbours already in the mesh, so the order of tiles
        // does not affect the links.
        for (int tx = 0; tx < r.tilesX; ++tx) _tileCache->buildNavMeshTilesAt(tx, tz, _navMesh);
    }
    // Judged over the whole mesh, since single tiles may well be empty.
    if (polygonCount() == 0) {
        why = "nothing there is walkable for the agent";
        return false;
    }
    return true;
}

int NavSurfaceData::polygonCount() const {
    if (_navMesh == nullptr) return 0;
    const dtNavMesh& mesh = *_navMesh;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // getMaxTiles counts slots, not tiles; a slot in no use has a null header.
        if (tile != nullptr && tile->header != nullptr) count += tile->header->polyCount;
    }
    return count;
}

bool NavSurfaceData::Sample(const Vector3& source, float maxDistance, int areaMask, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    hit.distance = Mathf::Infinity;
    // Written as a negated >= so that a NaN distance is refused along with a negative one.
    if (_query == nullptr || !(maxDistance >= 0.0f) || !std::isfinite(source.x) || !std::isfinite(source.y) ||
        !std::isfinite(source.z)) {
        return false;
    }
    // Callers may pass infinity, but the search box needs finite sizes.
    const float reach = std::min(maxDistance, 1.0e6f);
    const dtQueryFilter filter = FilterFor(areaMask);
    float center[3], extents[3] = {reach, reach, reach}, nearest[3];
    ToArray(source, center);
    dtPolyRef ref = 0;
    // Finding nothing is not a failure to Detour: the call succeeds and leaves the reference at 0.
    if (dtStatusFailed(_query->findNearestPoly(center, extents, &filter, &ref, nearest)) || ref == 0) return false;
    // The nearest polygon by Detour's measure (which forgives a climb's
    // height) may still lie outside the sphere asked about.
    const Vector3 position = FromArray(nearest);
    const float distance = Vector3::Distance(source, position);
    // The search volume is a box. With a reach of 1 its corner is about 1.73 away, so a point
    // found there is refused here.
    if (distance > maxDistance) return false;
    hit.position = position;
    hit.normal = Vector3::up();
    hit.distance = distance;
    hit.mask = AreaMaskOf(*_navMesh, ref);
    hit.hit = true;
    return true;
}

void NavSurfaceData::Path(const Vector3& source, const Vector3& target, int areaMask, float searchRadius,
                          float searchHeight, NavMeshPath& path) const {
    // Cleared first, so each early return below leaves an invalid path and not the caller's
    // previous one.
    path.ClearCorners();
    if (_query == nullptr) return;
    const dtQueryFilter filter = FilterFor(areaMask);
    float extents[3] = {searchRadius, searchHeight, searchRadius};
    float start[3], end[3], startOnMesh[3], endOnMesh[3];
    ToArray(source, start);
    ToArray(target, end);
    dtPolyRef startRef = 0, endRef = 0;
    // The status can be ignored, because a failed search leaves the reference at 0, which the next
    // test catches.
    _query->findNearestPoly(start, extents, &filter, &startRef, startOnMesh);
    _query->findNearestPoly(end, extents, &filter, &endRef, endOnMesh);
    if (startRef == 0 || endRef == 0) return;

    dtPolyRef polys[MAX_PATH_POLYS];
    int polyCount = 0;
    const dtStatus status =
        _query->findPath(startRef, endRef, startOnMesh, endOnMesh, &filter, polys, &polyCount, MAX_PATH_POLYS);
    if (dtStatusFailed(status) || polyCount == 0) return;
    bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT);
    float last[3];
    dtVcopy(last, endOnMesh);
    if (polys[polyCount - 1] != endRef) {
        partial = true;
        // When the corridor stops early, the path must end on its last polygon. The point there
        // nearest to the target replaces the end, as pulling the line straight needs an end inside
        // the corridor.
        _query->closestPointOnPoly(polys[polyCount - 1], endOnMesh, last, nullptr);
    }
    float straight[MAX_CORNERS * 3];
    int cornerCount = 0;
    if (dtStatusFailed(_query->findStraightPath(startOnMesh, last, polys, polyCount, straight, nullptr, nullptr,
                                                &cornerCount, MAX_CORNERS)) ||
        cornerCount == 0) {
        return;
    }
    std::array<Vector3, MAX_CORNERS> corners;
    for (int i = 0; i < cornerCount; ++i) corners[static_cast<std::size_t>(i)] = FromArray(straight + i * 3);
    // Set copies the corners, so the local array may go out of scope afterwards.
    path.Set(partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete,
             std::span<const Vector3>(corners.data(), static_cast<std::size_t>(cornerCount)));
}

bool NavSurfaceData::Raycast(const Vector3& source, const Vector3& target, int areaMask, float searchRadius,
                             float searchHeight, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    hit.distance = Mathf::Infinity;
    if (_query == nullptr) return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    float extents[3] = {searchRadius, searchHeight, searchRadius};
    float start[3], end[3], startOnMesh[3];
    ToArray(source, start);
    ToArray(target, end);
    dtPolyRef startRef = 0;
    // Only the start is snapped. The target may lie off the surface, and the ray then stops at the
    // edge before it.
    _query->findNearestPoly(start, extents, &filter, &startRef, startOnMesh);
    if (startRef == 0) return false;
    float t = 0.0f, normal[3] = {};
    dtPolyRef polys[MAX_PATH_POLYS];
    int polyCount = 0;
    if (dtStatusFailed(_query->raycast(startRef, startOnMesh, end, &filter, &t, normal, polys, &polyCount,
                                       MAX_PATH_POLYS))) {
        return false;
    }
    const Vector3 from = FromArray(startOnMesh);
    // Detour answers the fraction of the line travelled before a wall, or a huge value when none
    // was met. From x = 0 to x = 10, a t of 0.4 stops at x = 4.
    const bool blocked = t <= 1.0f;
    Vector3 at = blocked ? Vector3::LerpUnclamped(from, target, t) : target;
    if (polyCount > 0) {
        // The line runs in the plane of the start; put the end on the polygon it reached.
        float onPoly[3], atArray[3];
        ToArray(at, atArray);
        if (dtStatusSucceed(_query->closestPointOnPoly(polys[polyCount - 1], atArray, onPoly, nullptr))) {
            // Only the height is taken from the polygon; x and z stay on the line.
            at.y = onPoly[1];
        }
        hit.mask = AreaMaskOf(*_navMesh, polys[polyCount - 1]);
    }
    hit.position = at;
    hit.normal = blocked ? FromArray(normal) : Vector3::zero();
    // Measured from the snapped start, which may differ from `source`.
    hit.distance = Vector3::Distance(from, at);
    // Set for a clear line too: the return value says whether an edge blocked it, this flag
    // whether there is an answer.
    hit.hit = true;
    return blocked;
}

// Works by difference: the first pass removes holes that are gone or changed, the second adds
// those not applied. A changed shape is erased in the first pass and so comes back in the second.
void NavSurfaceData::SetObstacles(const std::map<InstanceId, NavObstacleShape>& wanted) {
    if (_tileCache == nullptr) return;
    int requests = 0;
    auto request = [&] {
        // Flushes before the cache's request queue can fill: 100 changes are sent at 48, at 96 and
        // by the final call for the last 4.
        if (++requests % OBSTACLE_BATCH == 0) FlushObstacleRequests();
    };
    for (auto it = _applied.begin(); it != _applied.end();) {
        auto w = wanted.find(it->first);
        // An unchanged obstacle costs nothing, since no request means no tile is meshed again.
        if (w != wanted.end() && w->second == it->second.shape) {
            ++it;
            continue;
        }
        _tileCache->removeObstacle(it->second.ref);
        request();
        it = _applied.erase(it);
    }
    for (const auto& [id, shape] : wanted) {
        if (_applied.count(id) != 0) continue;
        dtObstacleRef ref = 0;
        float center[3];
        ToArray(shape.center, center);
        // The tile cache cuts the shape's own cells only; the baked border
        // keeps an agent's radius from colliders, and the hole must too.
        const float margin = static_cast<float>(_recast->parameters.walkableRadius) * _recast->parameters.cellSize;
        if (shape.box) {
            float half[3];
            ToArray(shape.halfExtents + Vector3(margin, 0.0f, margin), half);
            _tileCache->addBoxObstacle(center, half, shape.yaw * Mathf::Deg2Rad, &ref);
        } else {
            _tileCache->addObstacle(center, shape.radius + margin, shape.height, &ref);
        }
        if (ref == 0) continue;  // the cache is full: the shape does not carve
        // Recorded only after the cache accepted it, so a refused shape is tried again at the next
        // call. The reference is needed to remove the hole later.
        _applied[id] = Applied{ref, shape};
        request();
    }
    if (requests > 0) FlushObstacleRequests();
}

void NavSurfaceData::FlushObstacleRequests() {
    bool upToDate = false;
    while (!upToDate) {
        // One update meshes at most one tile, so it repeats until the cache reports that nothing
        // is left and queries never meet a half-cut hole. A failure ends the loop, which could
        // otherwise run for ever.
        if (dtStatusFailed(_tileCache->update(0.0f, _navMesh, &upToDate))) break;
    }
}
