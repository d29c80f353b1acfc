#pragma once

// The highest number a ticket of the current lottery may hold when the user adds or imports
// tickets: the lottery's pool, or its highest bonus number when that is higher (tickets carry
// bonus numbers appended), never above 99 (the store keeps two digits a number).
int TicketNumberLimit();
