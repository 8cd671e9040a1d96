#pragma once
// The result views register their pages with the document here.

namespace fundara {

class DesignPages;

void RegisterResultPages(DesignPages& pages);

}  // namespace fundara
