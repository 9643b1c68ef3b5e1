/*
 * Passes geometry on to the queue given at construction: quads are turned into triangles first,
 * while instances take the queue's mesh path. The camera's place and axes are read once, in the
 * constructor, so a list keeps those values even if the camera moves afterwards.
 */
#include "platform/render/draw_list.h"

#include "platform/render/camera.h"
#include "platform/render/detail/draw_queue.h"
#include "platform/render/detail/quads.h"

DrawList::DrawList(const Camera& camera, gpu::DrawQueue& queue)
    : camera(camera), eye(camera.position()), right(camera.object()->right()),
      up(camera.object()->up()), forward(camera.forward()), queue_(queue)
{
}

void DrawList::addTriangles(const Material& material, std::span<const DrawVertex> vertices,
                            std::span<const int> indices)
{
    queue_.addTriangles(material, vertices, indices);
}

void DrawList::addQuads(const Material& material, std::span<const DrawVertex> corners)
{
    addTriangles(material, corners, gpu::quadIndices(countOf(corners)));
}

void DrawList::addInstances(const Mesh& mesh, const Material& material,
                            std::span<const MeshInstance> instances, int subMesh)
{
    queue_.addMesh(mesh, subMesh, material, instances);
}
