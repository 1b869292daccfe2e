/*
 * Reads the lines and polygon rings of one vector layer as outlines. Read_Border_Layer opens the
 * file and picks the layer and its CRS through the shared GDAL helpers. It then hands each
 * feature's geometry to Add_Geometry, which recurses through collections down to curves that
 * Add_Curve copies point by point.
 */
#include "common/gis/border_import.h"

#include "common/gis/gdal_support.h"

namespace suite::gis {

namespace {

// With x_factor -1, a longitude of 3.5 east is stored as -3.5.
void Add_Curve(const OGRSimpleCurve& curve, double x_factor, std::vector<Outline>& out) {
  Outline o;
  o.reserve(static_cast<std::size_t>(curve.getNumPoints()));
  for (int k = 0; k < curve.getNumPoints(); ++k)
    o.emplace_back(x_factor * curve.getX(k), curve.getY(k));
  out.push_back(std::move(o));
}

// Adds the outlines of `g`; false for a geometry that has none (a point).
bool Add_Geometry(const OGRGeometry& g, double x_factor, std::vector<Outline>& out) {
  switch (wkbFlatten(g.getGeometryType())) {
    case wkbLineString:
      Add_Curve(*g.toLineString(), x_factor, out);
      return true;
    case wkbPolygon:
      // Each ring, whether exterior or hole, becomes its own outline.
      for (const OGRLinearRing* ring : *g.toPolygon()) Add_Curve(*ring, x_factor, out);
      return true;
    case wkbMultiLineString:
    case wkbMultiPolygon:
    case wkbGeometryCollection:
      for (const OGRGeometry* part : *g.toGeometryCollection())
        if (!Add_Geometry(*part, x_factor, out)) return false;
      return true;
    default:
      return false;
  }
}

}  // namespace

bool Read_Border_Layer(const std::string& path, const std::string& layer_name,
                       std::vector<Outline>& outlines, std::string& error) {
  QuietGdal quiet;
  DatasetPtr data = Open_Vector(path, error);
  if (!data) return false;
  OGRLayer* layer = Choose_Layer(*data, path, layer_name, &Is_Outline_Type, error);
  if (!layer) return false;
  const OGRSpatialReference* crs = nullptr;
  if (!Layer_Crs(*layer, path, crs, error)) return false;
  // -1 turns geographic longitudes west-positive; planar x is kept as it is.
  const double x_factor = crs && crs->IsGeographic() ? -1.0 : 1.0;
  const std::string where = "Layer [" + std::string(layer->GetName()) + "]";
  std::vector<Outline> read;
  long feature = 0;
  layer->ResetReading();
  for (std::unique_ptr<OGRFeature> f(layer->GetNextFeature()); f;
       f.reset(layer->GetNextFeature())) {
    ++feature;
    const OGRGeometry* g = f->GetGeometryRef();
    // Skipped features still count, so messages give the feature's position in the layer.
    if (!g || g->IsEmpty()) continue;
    if (!Add_Geometry(*g, x_factor, read)) {
      error = where + ", feature " + std::to_string(feature) + ": a " + g->getGeometryName() +
              " is not a line or a polygon";
      return false;
    }
  }
  if (read.empty()) {
    error = where + " of file [" + File_Name(path) + "] holds no lines or polygons";
    return false;
  }
  // outlines is replaced only on success.
  outlines = std::move(read);
  return true;
}

}  // namespace suite::gis
